#pragma once
// The system browser. An address is outside input: only http and https
// addresses with a host, and the store's own "market:" scheme, are opened;
// anything else (an empty address, another scheme, spaces or control
// characters) is refused with a warning. Nothing goes through a shell: on
// this machine an opened address is recorded in the journal that tests read
// and written to the trace as kind "browser".
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Browser {
public:
    // True when the address may be opened (see above).
    static bool IsAllowedUrl(std::string_view url);
    // Opens an allowed address; false for a refused one.
    static bool Open(const std::string& url);
    // Makes Open the handler of Application::OpenURL.
    static void Install();

    static const std::vector<std::string>& Opened();
    static void Reset();
};

}  // namespace Engine
