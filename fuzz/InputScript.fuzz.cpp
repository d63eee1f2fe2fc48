// The host's input script parser on arbitrary text: it must accept or refuse
// with a line number, never crash; what it accepts holds only finite times and
// positions, and times and durations that are not negative.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = Jolvo::Host::InputScript::Parse(text);
    if (!parsed.script) {
        if (parsed.error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    for (const auto& a : parsed.script->Actions()) {
        bool finite = std::isfinite(a.time) && std::isfinite(a.duration) && std::isfinite(a.from.x) &&
                      std::isfinite(a.from.y) && std::isfinite(a.to.x) && std::isfinite(a.to.y);
        if (!finite || a.time < 0 || a.duration < 0 || a.line < 1) std::abort();
    }
    return 0;
}
