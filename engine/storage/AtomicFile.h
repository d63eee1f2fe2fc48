#pragma once
// Replaces a file's content in one step: the new content goes to "<path>.tmp",
// is flushed to the disk, renamed over the file, and the directory is flushed.
// A crash at any moment leaves the old or the new content under the path,
// never a mix; at worst a stale "<path>.tmp" stays behind, which the next write
// truncates.
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
public:
    static constexpr const char* TEMP_SUFFIX = ".tmp";

    // False with a message on any failure before the rename; the old file is then
    // untouched. Once renamed the new content is in place: a failed directory
    // flush after that is a warning in the log, and the write succeeds.
    static bool Write(const std::string& path, std::string_view content, std::string* error = nullptr);
    // Reads the file through the current file system.
    static bool Read(const std::string& path, std::string& out, std::string* error = nullptr);
};

}  // namespace Engine
