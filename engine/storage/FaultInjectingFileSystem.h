#pragma once
// A test file system over the real one that counts the write steps and can
// make one of them fail, standing for a crash or a kill at that moment: a
// failing Write stores only the first half of its data, and from the failing
// step on every further write step fails too (the process is "dead") until
// Revive(). Reads always work, so a test can look at what a crash left.
#include <string>

#include "engine/storage/PosixFileSystem.h"

namespace Engine {

class FaultInjectingFileSystem : public PosixFileSystem {
public:
    // Fails the write step with this 1-based number (counted from now); 0 never fails.
    void FailAtStep(int step) {
        _failAt = step;
        _steps = 0;
        _dead = false;
    }
    void Revive() {
        _failAt = 0;
        _dead = false;
    }
    // Write steps attempted since the last FailAtStep (or ResetCount).
    int Steps() const { return _steps; }
    void ResetCount() { _steps = 0; }
    bool IsDead() const { return _dead; }

    int OpenForWrite(const std::string& path, std::string* error) override;
    bool Write(int handle, std::string_view data, std::string* error) override;
    bool SyncFile(int handle, std::string* error) override;
    bool Close(int handle, std::string* error) override;
    bool Rename(const std::string& from, const std::string& to, std::string* error) override;
    bool SyncDirectory(const std::string& directory, std::string* error) override;
    bool Remove(const std::string& path, std::string* error) override;

private:
    // Counts a step; false when it must fail.
    bool Step(std::string* error);
    int _failAt = 0;
    int _steps = 0;
    bool _dead = false;
};

}  // namespace Engine
