#pragma once
#include "core/saves/PrefsValue.h"

namespace Modules::Saves {

// One saved text. A missing text is not the empty text: every text, the empty
// one included, is written when the wrapper is created.
class PrefsString : public PrefsValue<std::string> {
public:
    explicit PrefsString(std::string key, std::string valueIfNone = "")
        : PrefsValue<std::string>(std::move(key), std::move(valueIfNone)) {}
};

}  // namespace Modules::Saves
