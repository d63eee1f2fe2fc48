#pragma once
#include "core/saves/PrefsValue.h"

namespace Modules::Saves {

// One saved integer.
class PrefsInt : public PrefsValue<int> {
public:
    explicit PrefsInt(std::string key, int valueIfNone = 0) : PrefsValue<int>(std::move(key), valueIfNone) {}
    void Add(int amount) { SetValue(Value() + amount); }
};

}  // namespace Modules::Saves
