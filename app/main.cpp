// jolvo: runs the game on this machine.
#include <iostream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "app/HostOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Jolvo::Host::RunGuarded(
        [&] {
            auto parsed = Jolvo::Host::ParseArguments(args);
            if (!parsed.options) {
                std::cerr << "jolvo: " << parsed.error << "\n\n" << Jolvo::Host::UsageText();
                return 2;
            }
            if (parsed.options->command == "help") {
                std::cout << Jolvo::Host::UsageText();
                return 0;
            }
            return Jolvo::Host::RunPlay(*parsed.options, std::cout, std::cerr);
        },
        std::cerr);
}
