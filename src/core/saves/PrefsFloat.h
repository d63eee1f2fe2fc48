#pragma once
#include "core/saves/PrefsValue.h"

namespace Modules::Saves {

// One saved float, always finite: a stored NaN or infinity (the preference
// file is input a player can edit) gives the value when missing, with a log
// line naming the key; a non-finite value set or added is refused the same way.
class PrefsFloat : public PrefsValue<float> {
public:
    explicit PrefsFloat(std::string key, float valueIfNone = 0.0f);
    void SetValue(float value);
    void Add(float amount) { SetValue(Value() + amount); }

private:
    static float Checked(const std::string& key, float value, float fallback);
};

}  // namespace Modules::Saves
