#pragma once
// The file operations that storage needs, behind an interface so that tests can
// put a fault-injecting implementation in place (see FaultInjectingFileSystem).
// The write steps (OpenForWrite, Write, SyncFile, Close, Rename,
// SyncDirectory, Remove) are the points where a crash can strike.
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    // The whole file; false with a message when it is missing or unreadable.
    virtual bool ReadAll(const std::string& path, std::string& out, std::string* error) = 0;

    // Creates or truncates the file; a handle >= 0, or -1 with a message.
    virtual int OpenForWrite(const std::string& path, std::string* error) = 0;
    virtual bool Write(int handle, std::string_view data, std::string* error) = 0;
    // Flushes the file's data to the disk.
    virtual bool SyncFile(int handle, std::string* error) = 0;
    virtual bool Close(int handle, std::string* error) = 0;
    // Replaces `to` by `from` in one step.
    virtual bool Rename(const std::string& from, const std::string& to, std::string* error) = 0;
    // Flushes a directory's entries (a rename inside it) to the disk.
    virtual bool SyncDirectory(const std::string& directory, std::string* error) = 0;
    // Removes a file; removing a missing file succeeds.
    virtual bool Remove(const std::string& path, std::string* error) = 0;

    // The file system storage uses (the real one unless a test replaced it).
    static FileSystem& Current();
    // Replaces it; nullptr restores the real one.
    static void SetCurrent(std::shared_ptr<FileSystem> fileSystem);
};

}  // namespace Engine
