#include "engine/storage/AtomicFile.h"

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

namespace Engine {

namespace {
std::string DirectoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}
}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view content, std::string* error) {
    FileSystem& fs = FileSystem::Current();
    std::string temp = path + TEMP_SUFFIX;
    int handle = fs.OpenForWrite(temp, error);
    if (handle < 0) return false;
    bool ok = fs.Write(handle, content, error) && fs.SyncFile(handle, error);
    bool closed = fs.Close(handle, ok ? error : nullptr);
    ok = ok && closed && fs.Rename(temp, path, error);
    if (!ok) {
        fs.Remove(temp, nullptr);
        return false;
    }
    // The new content is in place: a failed directory flush only risks the rename on a power
    // cut, so the write succeeded, with a warning.
    std::string why;
    if (!fs.SyncDirectory(DirectoryOf(path), &why))
        Log::Warningf("{} was replaced but its directory could not be flushed: {}", path, why);
    return true;
}

bool AtomicFile::Read(const std::string& path, std::string& out, std::string* error) {
    return FileSystem::Current().ReadAll(path, out, error);
}

}  // namespace Engine
