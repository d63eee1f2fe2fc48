/*
 * Clamps integers on their way in: the stored value at creation, with a log line, and later sets
 * silently.
 */
#include "core/saves/PrefsInt.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Modules::Saves {

// The base is built before _min and _max exist, so Checked takes the bounds as parameters.
PrefsInt::PrefsInt(std::string key, int valueIfNone, int min, int max)
    : PrefsValue<int>(key, Checked(key, Stored(key, valueIfNone), min, max), nullptr), _min(min), _max(max) {}

int PrefsInt::Checked(const std::string& key, int value, int min, int max) {
    if (value >= min && value <= max) return value;
    int clamped = std::clamp(value, min, max);
    Engine::Log::Errorf("Saved value '{}' holds {}, outside {} to {}: it becomes {}", key, value, min, max,
                        clamped);
    return clamped;
}

int PrefsInt::SaturatingAdd(int a, int b) {
    int sum = 0;
    // Overflow needs two operands of the same sign, so the sign of b tells the direction: INT_MAX
    // + 1 gives INT_MAX.
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT_MAX : INT_MIN;
}

void PrefsInt::Add(int amount) {
    SetValue(SaturatingAdd(Value(), amount));
}

void PrefsInt::SetValue(int value) {
    PrefsValue<int>::SetValue(std::clamp(value, _min, _max));
}

}  // namespace Modules::Saves
