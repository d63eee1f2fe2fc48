#pragma once
// Where the host finds the shipped content, so that `jolvo` runs from any
// directory: `--content DIR`, else $JOLVO_CONTENT_DIR, else `content` next to
// the executable, else the installed place relative to it
// (`<bin>/../share/jolvo/content`), else the content of the source tree the
// executable was built from.
#include <string>

namespace Jolvo::Host {

struct ContentDirResult {
    std::string dir;    // empty when none was found
    std::string error;  // set when dir is empty
};

class ContentDir {
public:
    // `option` is --content (may be empty), `environment` the value of
    // $JOLVO_CONTENT_DIR (null when unset), `executable` the path of the
    // running executable (may be empty).
    static ContentDirResult Find(const std::string& option, const char* environment,
                                 const std::string& executable);
    // The running executable (/proc/self/exe), else `fallback`.
    static std::string ExecutablePath(const std::string& fallback);
    // The content of the source tree this host was built from.
    static std::string BuiltIn();
};

}  // namespace Jolvo::Host
