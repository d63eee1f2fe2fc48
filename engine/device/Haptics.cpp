/*
 * Appends each played pattern to a process-wide journal and traces it by name; None leaves no mark
 * in either.
 */
#include "engine/device/Haptics.h"

#include "engine/core/Trace.h"

namespace Engine {
namespace {
std::vector<HapticTypes>& Journal() {
    static std::vector<HapticTypes> journal;
    return journal;
}
}  // namespace

const char* HapticTypesName(HapticTypes type) {
    // The argument's type selects the name table, and a value outside it gives the empty text.
    for (auto& [name, value] : EnumNames(type))
        if (value == type) return name;
    return "";
}

void Haptics::Play(HapticTypes type) {
    if (type == HapticTypes::None) return;
    Journal().push_back(type);
    if (Trace::Wants("haptic")) Trace::Write("haptic", {{"pattern", HapticTypesName(type)}});
}

const std::vector<HapticTypes>& Haptics::Played() {
    return Journal();
}
void Haptics::Clear() {
    Journal().clear();
}

}  // namespace Engine
