/*
 * Decides whether an address may be opened and keeps a list of the accepted ones; nothing here
 * launches a page. Install routes the application's URL handler to Open, which asks IsAllowedUrl
 * and traces either outcome.
 */
#include "engine/device/Browser.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace Engine {
namespace {
std::vector<std::string>& OpenedList() {
    static std::vector<std::string> opened;
    return opened;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // Only the text is lowered, so the prefix must be given in lower case. The cast is needed
    // because tolower is undefined for negative char values.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool Browser::IsAllowedUrl(std::string_view url) {
    if (url.empty()) return false;
    bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        // Rejects spaces, control characters and DEL, while bytes above 127 pass, so UTF-8 text is
        // accepted.
        return u > 32 && u != 127;
    });
    if (!printable) return false;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (!StartsWithNoCase(url, scheme)) continue;
        auto host = url.substr(scheme.size());
        return !host.empty() && host.front() != '/' && host.front() != '?' && host.front() != '#';
    }
    return StartsWithNoCase(url, "market://") && url.size() > 9;
}

bool Browser::Open(const std::string& url) {
    if (!IsAllowedUrl(url)) {
        Log::Warningf("Refused to open the address \"{}\"", url);
        Trace::Write("browser", {{"event", "refused"}, {"url", url}});
        return false;
    }
    OpenedList().push_back(url);
    Trace::Write("browser", {{"event", "open"}, {"url", url}});
    return true;
}

void Browser::Install() {
    Application::SetOpenUrlHandler([](const std::string& url) { return Open(url); });
}

const std::vector<std::string>& Browser::Opened() {
    return OpenedList();
}

void Browser::Reset() {
    OpenedList().clear();
}

}  // namespace Engine
