/*
 * Picks the directory that holds the shipped content and reports which places failed when none
 * exists. Find takes the first source that applies: a place the user names is final, even if it is
 * missing, while the guessed places are tried in turn. ExecutablePath is meant to supply the
 * executable argument of Find, and BuiltIn its last resort. No state is kept between calls.
 */
#include "app/ContentDir.h"

#include <filesystem>
#include <system_error>

#ifndef JOLVO_BUILT_CONTENT_DIR
#define JOLVO_BUILT_CONTENT_DIR "content"
#endif
#ifndef JOLVO_INSTALLED_CONTENT_DIR
#define JOLVO_INSTALLED_CONTENT_DIR "../share/jolvo/content"
#endif

namespace Jolvo::Host {
namespace fs = std::filesystem;

namespace {
// The error_code overload makes an unreadable or missing path count as "not a directory" instead
// of throwing.
bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}
}  // namespace

std::string ContentDir::BuiltIn() {
    return JOLVO_BUILT_CONTENT_DIR;
}

std::string ContentDir::ExecutablePath(const std::string& fallback) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fallback : self.string();
}

ContentDirResult ContentDir::Find(const std::string& option, const char* environment,
                                  const std::string& executable) {
    ContentDirResult result;
    // Fills either dir or error, so a mistyped name is reported rather than hidden by a fallback.
    auto given = [&](const std::string& dir, const char* what) {
        if (IsDirectory(dir))
            result.dir = dir;
        else
            result.error = std::string("no such content directory: ") + dir + " (" + what + ")";
        return result;
    };
    if (!option.empty()) return given(option, "--content");
    if (environment && *environment) return given(environment, "JOLVO_CONTENT_DIR");
    std::string tried;
    if (!executable.empty()) {
        fs::path bin = fs::absolute(executable).parent_path();
        // For /opt/bin/jolvo the candidates normalize to /opt/bin/content and
        // /opt/share/jolvo/content.
        for (const fs::path& candidate : {bin / "content", bin / JOLVO_INSTALLED_CONTENT_DIR}) {
            if (IsDirectory(candidate)) {
                result.dir = candidate.lexically_normal().string();
                return result;
            }
            tried += candidate.lexically_normal().string() + ", ";
        }
    }
    if (IsDirectory(BuiltIn())) {
        result.dir = BuiltIn();
        return result;
    }
    result.error = "no content directory found (tried " + tried + BuiltIn() +
                   "): give one with --content DIR or JOLVO_CONTENT_DIR";
    return result;
}

}  // namespace Jolvo::Host
