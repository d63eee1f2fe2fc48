#pragma once
// The command line of the host: `jolvo play [options]`, `jolvo --help`.
#include <optional>
#include <string>
#include <vector>

namespace Jolvo::Host {

struct HostOptions {
    std::string command;  // "play" or "help"
    std::string dataDir;  // empty: the user's data home
    std::string contentDir;
    std::string scriptFile;  // empty: the content's demo; "none": no input
    std::string traceFile;
    std::string profileFile;
    std::string remoteConfigFile;  // empty: the device profile's remote configuration
    std::string screenshotFile;    // with window: the last frame as a PNG
    double seconds = 114.0;
    bool secondsSet = false;  // --seconds given (a window otherwise runs until closed)
    bool window = false;      // a window in real time instead of headless
    int fps = 60;
    unsigned seed = 12345u;
    bool quiet = false;
};

struct ParseResult {
    std::optional<HostOptions> options;
    std::string error;  // set when options is empty
};

ParseResult ParseArguments(const std::vector<std::string>& args);
std::string UsageText();
// $XDG_DATA_HOME/jolvo, else $HOME/.local/share/jolvo, else ./jolvo-data.
std::string DefaultDataDir();

}  // namespace Jolvo::Host
