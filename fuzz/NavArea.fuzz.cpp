// Walkable-area content: any text either parses into an area or gives an
// error, and a parsed area plans paths without fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/nav/NavArea.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto area = Engine::NavArea::Parse(text, "fuzz.json", error);
    if (!area) return 0;
    if (area->Walkable().size() > 8) return 0;  // keep each run short
    (void)area->CalculatePath({0, 0, 0}, {5, 0, 5}, 0.5f);
    (void)area->CalculatePath({-3, 0, 2}, {2, 0, -7}, 0.0f);
    return 0;
}
