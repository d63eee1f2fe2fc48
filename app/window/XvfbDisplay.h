/*
 * Runs Xvfb as a child process and gives its display to whatever in this process opens a window
 * next. The constructor looks the program up, forks, and blocks on a pipe until the server has
 * written its display number. A pipe that closes with nothing written means failure. The
 * environment is read when SDL's video starts, so construct this first and destroy it after the
 * last window has closed.
 */
#pragma once
// Tests: a virtual X display of our own (Debian's xvfb) for the window tests.
// Starts `Xvfb` on a free display number and points DISPLAY at it; stops it
// (by its process id) when destroyed. Available() is false, with Reason(),
// when Xvfb is not installed or does not start.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Jolvo::Window::Testing {

class XvfbDisplay {
public:
    XvfbDisplay() {
        std::string xvfb = Find("Xvfb");
        if (xvfb.empty()) {
            _reason = "Xvfb is not installed (Debian package xvfb)";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            _reason = "no pipe for Xvfb";
            return;
        }
        _pid = fork();
        if (_pid == 0) {
            close(fds[0]);
            int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, 1);
                dup2(null, 2);
            }
            // The pipe's write end stays open across execl, so Xvfb inherits it under the same
            // number.
            std::string fd = std::to_string(fds[1]);
            execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x2048x24", "-nolisten",
                  "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Without this the parent would hold a writer itself, and the read below would never end
        // if the child died.
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        // A failed fork ends here too: nobody writes, and Stop() does nothing while _pid is -1.
        if (number.empty()) {
            _reason = "Xvfb did not start";
            Stop();
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~XvfbDisplay() { Stop(); }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool Available() const { return _reason.empty(); }
    const std::string& Reason() const { return _reason; }

private:
    static std::string Find(const std::string& program) {
        const char* path = std::getenv("PATH");
        std::string dirs = std::string(path ? path : "") + ":/usr/bin:/usr/local/bin";
        for (size_t start = 0; start <= dirs.size();) {
            size_t end = dirs.find(':', start);
            if (end == std::string::npos) end = dirs.size();
            std::filesystem::path candidate =
                std::filesystem::path(dirs.substr(start, end - start)) / program;
            // An empty PATH entry gives a bare file name with no parent path and is skipped.
            if (!candidate.parent_path().empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
            start = end + 1;
        }
        return {};
    }
    // Resetting _pid makes a second call harmless, as when the destructor follows a failed start;
    // waitpid leaves no zombie behind.
    void Stop() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
            _pid = -1;
        }
    }
    pid_t _pid = -1;
    std::string _reason;
};

}  // namespace Jolvo::Window::Testing
