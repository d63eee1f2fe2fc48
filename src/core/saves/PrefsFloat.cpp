/*
 * Runs both the value read at creation and later sets through one finiteness check before the base
 * class caches, writes and raises it.
 */
#include "core/saves/PrefsFloat.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Modules::Saves {

PrefsFloat::PrefsFloat(std::string key, float valueIfNone)
    : PrefsValue<float>(key, Checked(key, Stored(key, valueIfNone), valueIfNone), nullptr) {}

float PrefsFloat::Checked(const std::string& key, float value, float fallback) {
    if (std::isfinite(value)) return value;
    Engine::Log::Errorf("Saved value '{}' holds {}, not a finite number: it becomes {}", key, value,
                        fallback);
    return fallback;
}

void PrefsFloat::SetValue(float value) {
    // The current value is the fallback, so a refused set equals the cache and the base setter
    // returns without a write or an event.
    PrefsValue<float>::SetValue(Checked(Key(), value, Value()));
}

}  // namespace Modules::Saves
