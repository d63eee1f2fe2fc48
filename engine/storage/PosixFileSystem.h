/*
 * Declares the FileSystem implementation whose methods keep no state of their own; the integer
 * returned by OpenForWrite is what ties Write, SyncFile and Close together.
 */
#pragma once
// The real file system, through POSIX calls.
#include "engine/storage/FileSystem.h"

namespace Engine {

class PosixFileSystem : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    bool ReadAll(const std::string& path, std::string& out, std::string* error) override;
    // Gives a negative value on failure; otherwise the caller must hand the descriptor to Close.
    int OpenForWrite(const std::string& path, std::string* error) override;
    bool Write(int handle, std::string_view data, std::string* error) override;
    bool SyncFile(int handle, std::string* error) override;
    bool Close(int handle, std::string* error) override;
    bool Rename(const std::string& from, const std::string& to, std::string* error) override;
    bool SyncDirectory(const std::string& directory, std::string* error) override;
    bool Remove(const std::string& path, std::string* error) override;
};

}  // namespace Engine
