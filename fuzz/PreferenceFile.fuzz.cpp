// The preference-file parser on arbitrary text: it must refuse or accept
// without a crash, and whatever it accepts must format to a file that parses
// to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto entries = Engine::PreferenceStore::Parse(text);
    if (entries) {
        std::string formatted = Engine::PreferenceStore::Format(*entries);
        auto again = Engine::PreferenceStore::Parse(formatted);
        if (!again || Engine::PreferenceStore::Format(*again) != formatted) std::abort();
    }
    return 0;
}
