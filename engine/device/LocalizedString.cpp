/*
 * Translates at each read and keeps no translated text.
 */
#include "engine/device/LocalizedString.h"

#include "engine/device/Localization.h"

namespace Engine {

std::string LocalizedString::ToString() const {
    return Localization::Translate(_term);
}

}  // namespace Engine
