#pragma once
// An asset that is a JSON document read as it stands (no record behind it):
// levels, segments and other content that its user walks itself.
#include "engine/assets/SettingsContext.h"

namespace Engine {

struct JsonAsset {
    SettingsJson root;
};

}  // namespace Engine
