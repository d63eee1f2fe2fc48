/*
 * Performs file operations through POSIX calls and reports a failure as false or a negative
 * descriptor, with an optional message taken from errno. A write passes one descriptor from
 * OpenForWrite through Write and SyncFile to Close; Rename and SyncDirectory work on paths
 * afterwards. No state is kept between calls, so the caller owns the descriptor and the order of
 * the steps.
 */
#include "engine/storage/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Engine {

namespace {
// Reads errno, so it has to run before any call that may change it. A null error skips the
// message; the result is false either way, which lets callers return it directly.
bool Fail(std::string* error, std::string_view what, const std::string& path) {
    if (error) *error = std::string(what) + " " + path + ": " + std::strerror(errno);
    return false;
}
}  // namespace

// True for a regular file only: a directory, or a path that stat cannot reach, gives false.
bool PosixFileSystem::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PosixFileSystem::ReadAll(const std::string& path, std::string& out, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot open", path);
    // Cleared after the open succeeds, so a failed open leaves the caller's text as it was; a
    // failed read can leave part of the file in it.
    out.clear();
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before any byte arrived; reading again loses nothing.
            if (errno == EINTR) continue;
            // The message is built before close, which could overwrite errno.
            Fail(error, "cannot read", path);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buffer, size_t(n));
    }
    ::close(fd);
    return true;
}

int PosixFileSystem::OpenForWrite(const std::string& path, std::string* error) {
    // O_TRUNC empties an existing file right here, before the first Write.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail(error, "cannot create", path);
    return fd;
}

bool PosixFileSystem::Write(int handle, std::string_view data, std::string* error) {
    // One write may take fewer bytes than asked: if 4 of 10 are accepted, the loop goes on with
    // the remaining 6. Empty data makes no system call.
    while (!data.empty()) {
        ssize_t n = ::write(handle, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(error, "cannot write", "file");
        }
        data.remove_prefix(size_t(n));
    }
    return true;
}

bool PosixFileSystem::SyncFile(int handle, std::string* error) {
    // The data and the size (what reading it back needs); times need not wait for the disk.
    if (::fdatasync(handle) != 0) return Fail(error, "cannot flush", "file");
    return true;
}

bool PosixFileSystem::Close(int handle, std::string* error) {
    if (::close(handle) != 0) return Fail(error, "cannot close", "file");
    return true;
}

// An existing file at the target is replaced in one step, so a reader opening that name finds the
// old file or the new one.
bool PosixFileSystem::Rename(const std::string& from, const std::string& to, std::string* error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return Fail(error, "cannot rename", from + " to " + to);
    return true;
}

bool PosixFileSystem::SyncDirectory(const std::string& directory, std::string* error) {
    // An empty directory means the current one, since open rejects an empty path.
    int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot open directory", directory);
    // Syncing a file does not cover its name; a rename is durable once the directory holding it is
    // synced.
    bool ok = ::fsync(fd) == 0;
    if (!ok) Fail(error, "cannot flush directory", directory);
    ::close(fd);
    return ok;
}

bool PosixFileSystem::Remove(const std::string& path, std::string* error) {
    // A file that is already absent counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Fail(error, "cannot remove", path);
    return true;
}

}  // namespace Engine
