/*
 * Turns the command line into HostOptions or a single error message, and supplies the usage text
 * and default data directory. ParseArguments reads the command, then walks the options from left
 * to right, and checks combinations and paths once all are known. It stops at the first problem.
 * The options are set just on success, so a caller can tell the outcome by whether they are
 * present.
 */
#include "app/HostOptions.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace Jolvo::Host {
namespace {
// Accepts the text only if the whole of it is a number that fits T. "12x" stops early, so ptr
// differs from end; an empty string and an overflow give an error code. Leading spaces and a plus
// sign are refused too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

// The defaults are written out by hand here, so a change to seconds, fps or seed in HostOptions
// must be repeated in this text.
std::string UsageText() {
    return "Usage:\n"
           "  jolvo play [options]   run the game from its first scene\n"
           "  jolvo --help           show this text\n"
           "\n"
           "Options of play:\n"
           "  --data-dir DIR    the app's data directory (default: the user's data home)\n"
           "  --content DIR     the shipped content (default: $JOLVO_CONTENT_DIR, else content\n"
           "                    next to the executable or installed beside it, else the\n"
           "                    content of the source tree it was built from)\n"
           "  --seconds S       game seconds to run (default 114)\n"
           "  --fps N           frames per second of game time (default 60)\n"
           "  --seed N          seed of the random generator (default 12345)\n"
           "  --script FILE     input script of touches, taps and keys (default: the\n"
           "                    content's demo, input/demo.txt; none: no input)\n"
           "  --profile FILE    device profile (JSON)\n"
           "  --remote-config FILE  what the remote-configuration servers answer (JSON;\n"
           "                    default: the device profile's remoteConfig)\n"
           "  --trace FILE      write one JSON object per line for what happens\n"
           "  --quiet           print only the summary\n"
           "  --window          show the game in a window and play it with the mouse, in\n"
           "                    real time, until the window closes (or for --seconds)\n"
           "  --screenshot FILE with --window: write the last frame to FILE (PNG)\n";
}

std::string DefaultDataDir() {
    // A variable set to an empty string counts as unset; otherwise the result would be "/jolvo" at
    // the root of the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/jolvo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/jolvo";
    // Relative, so it depends on the directory the program is started from.
    return "jolvo-data";
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
    ParseResult result;
    if (args.empty()) {
        result.error = "missing command";
        return result;
    }
    HostOptions o;
    const std::string& cmd = args[0];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        o.command = "help";
        result.options = o;
        return result;
    }
    if (cmd != "play") {
        result.error = "unknown command '" + cmd + "'";
        return result;
    }
    o.command = "play";
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. Whatever comes next is taken, even if it starts with dashes. On
        // failure the error is already set and the caller just returns.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a later unknown argument still gives an error instead
            // of the help.
            o.command = "help";
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotFile)) return result;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return result;
        } else if (a == "--content") {
            if (!value(o.contentDir)) return result;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return result;
        } else if (a == "--trace") {
            if (!value(o.traceFile)) return result;
        } else if (a == "--profile") {
            if (!value(o.profileFile)) return result;
        } else if (a == "--remote-config") {
            if (!value(o.remoteConfigFile)) return result;
        } else if (a == "--seconds") {
            if (!value(v)) return result;
            // Written as !(seconds > 0) so that "nan", which from_chars accepts, is refused as
            // well; "inf" fails the upper limit. That limit also keeps the frame count in RunPlay
            // within an int.
            if (!ParseNumber(v, o.seconds) || !(o.seconds > 0) || o.seconds > 1e6) {
                result.error = "--seconds needs a positive number of seconds, not '" + v + "'";
                return result;
            }
            o.secondsSet = true;
        } else if (a == "--fps") {
            if (!value(v)) return result;
            if (!ParseNumber(v, o.fps) || o.fps < 1 || o.fps > 1000) {
                result.error = "--fps needs a whole number from 1 to 1000, not '" + v + "'";
                return result;
            }
        } else if (a == "--seed") {
            if (!value(v)) return result;
            // The seed is unsigned, and from_chars takes no minus sign for such types, so "-1" is
            // refused rather than wrapped around.
            if (!ParseNumber(v, o.seed)) {
                result.error = "--seed needs a non-negative whole number, not '" + v + "'";
                return result;
            }
        } else {
            result.error = "unknown argument '" + a + "'";
            return result;
        }
    }
    // Checked after the loop so that the two options can come in either order.
    if (!o.screenshotFile.empty() && !o.window) {
        result.error = "--screenshot needs --window";
        return result;
    }
    namespace fs = std::filesystem;
    // Catches a wrong path before the run starts. An empty path means a default and is not looked
    // up here.
    for (const std::string* f : {&o.scriptFile, &o.profileFile}) {
        std::error_code ec;
        // "none" is the word for no input, so it is not looked up as a file. It must match
        // NO_SCRIPT, which RunPlay compares against.
        if (f == &o.scriptFile && *f == "none") continue;
        if (!f->empty() && !fs::is_regular_file(*f, ec)) {
            result.error = "no such file: " + *f;
            return result;
        }
    }
    if (!o.contentDir.empty()) {
        // The error_code overload turns a failed lookup into the message below instead of an
        // exception.
        std::error_code ec;
        if (!fs::is_directory(o.contentDir, ec)) {
            result.error = "no such content directory: " + o.contentDir;
            return result;
        }
    }
    result.options = o;
    return result;
}

}  // namespace Jolvo::Host
