#pragma once
#include "core/saves/PrefsValue.h"

namespace Modules::Saves {

// One saved flag, stored as the integer 1 or 0 (any non-zero integer reads as true).
class PrefsBool : public PrefsValue<bool> {
public:
    explicit PrefsBool(std::string key, bool valueIfNone = false)
        : PrefsValue<bool>(std::move(key), valueIfNone) {}
};

}  // namespace Modules::Saves
