// jolvo: runs the game on this machine.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/ContentDir.h"
#include "app/Host.h"
#include "app/HostOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Jolvo::Host::RunGuarded(
        [&] {
            auto parsed = Jolvo::Host::ParseArguments(args);
            // A bad command line prints the usage to the error stream and exits with 2, whereas
            // asking for help prints it to standard output and exits with 0.
            if (!parsed.options) {
                std::cerr << "jolvo: " << parsed.error << "\n\n" << Jolvo::Host::UsageText();
                return 2;
            }
            // Answered before the content search, so help works without a content directory.
            if (parsed.options->command == "help") {
                std::cout << Jolvo::Host::UsageText();
                return 0;
            }
            auto content =
                Jolvo::Host::ContentDir::Find(parsed.options->contentDir, std::getenv("JOLVO_CONTENT_DIR"),
                                              Jolvo::Host::ContentDir::ExecutablePath(argv[0]));
            if (content.dir.empty()) {
                std::cerr << "jolvo: " << content.error << "\n";
                return 2;
            }
            // The directory found replaces the one from the command line, so RunPlay works with
            // the resolved path.
            parsed.options->contentDir = content.dir;
            return Jolvo::Host::RunPlay(*parsed.options, std::cout, std::cerr);
        },
        std::cerr);
}
