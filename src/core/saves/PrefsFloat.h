#pragma once
#include "core/saves/PrefsValue.h"

namespace Modules::Saves {

// One saved float.
class PrefsFloat : public PrefsValue<float> {
public:
    explicit PrefsFloat(std::string key, float valueIfNone = 0.0f)
        : PrefsValue<float>(std::move(key), valueIfNone) {}
    void Add(float amount) { SetValue(Value() + amount); }
};

}  // namespace Modules::Saves
