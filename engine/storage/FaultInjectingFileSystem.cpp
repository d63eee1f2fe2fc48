/*
 * Passes each overridden operation through Step, which counts it and decides whether it may reach
 * PosixFileSystem. A refused step leaves the disk alone, except that Write still stores part of
 * its data and Close still releases the handle. The injected message is kept even when such a
 * leftover call fails by itself.
 */
#include "engine/storage/FaultInjectingFileSystem.h"

namespace Engine {

bool FaultInjectingFileSystem::Step(std::string* error) {
    ++_steps;
    // With _failAt at 3, steps 1 and 2 pass and step 3 sets _dead, which stays set for the later
    // ones.
    if (_failAt > 0 && _steps >= _failAt) _dead = true;
    if (_dead && error) *error = "injected failure at step " + std::to_string(_steps);
    return !_dead;
}

int FaultInjectingFileSystem::OpenForWrite(const std::string& path, std::string* error) {
    if (!Step(error)) return -1;
    return PosixFileSystem::OpenForWrite(path, error);
}

bool FaultInjectingFileSystem::Write(int handle, std::string_view data, std::string* error) {
    if (!Step(error)) {
        // The crash strikes in the middle of the write: half the bytes made it.
        std::string ignored;
        // The half is rounded down, so 5 bytes store 2 and a single byte stores none.
        PosixFileSystem::Write(handle, data.substr(0, data.size() / 2), &ignored);
        return false;
    }
    return PosixFileSystem::Write(handle, data, error);
}

bool FaultInjectingFileSystem::SyncFile(int handle, std::string* error) {
    if (!Step(error)) return false;
    return PosixFileSystem::SyncFile(handle, error);
}

bool FaultInjectingFileSystem::Close(int handle, std::string* error) {
    // No early return here, unlike in the other operations, because the close below must still
    // run.
    bool alive = Step(error);
    // The descriptor is released either way (a dead process loses its descriptors too).
    bool ok = PosixFileSystem::Close(handle, alive ? error : nullptr);
    return alive && ok;
}

bool FaultInjectingFileSystem::Rename(const std::string& from, const std::string& to, std::string* error) {
    if (!Step(error)) return false;
    return PosixFileSystem::Rename(from, to, error);
}

bool FaultInjectingFileSystem::SyncDirectory(const std::string& directory, std::string* error) {
    if (!Step(error)) return false;
    return PosixFileSystem::SyncDirectory(directory, error);
}

bool FaultInjectingFileSystem::Remove(const std::string& path, std::string* error) {
    if (!Step(error)) return false;
    return PosixFileSystem::Remove(path, error);
}

}  // namespace Engine
