/*
 * Holds the file system in a function-local static, created as a PosixFileSystem on first use and
 * swapped by SetCurrent.
 */
#include "engine/storage/FileSystem.h"

#include "engine/storage/PosixFileSystem.h"

namespace Engine {

namespace {
std::shared_ptr<FileSystem>& Installed() {
    static std::shared_ptr<FileSystem> fs = std::make_shared<PosixFileSystem>();
    return fs;
}
}  // namespace

FileSystem& FileSystem::Current() {
    return *Installed();
}

// A reference from Current() should not be kept across this call, which gives up ownership of the
// previous instance.
void FileSystem::SetCurrent(std::shared_ptr<FileSystem> fileSystem) {
    Installed() = fileSystem ? std::move(fileSystem) : std::make_shared<PosixFileSystem>();
}

}  // namespace Engine
