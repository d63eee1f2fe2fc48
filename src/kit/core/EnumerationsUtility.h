#pragma once
// Names of engine enumerations as the kit reports them.
#include <string>

#include "engine/core/Screen.h"

namespace OrvantSDK {

class EnumerationsUtility {
public:
    static std::string GetName(Engine::ScreenOrientation orientation) {
        switch (orientation) {
            case Engine::ScreenOrientation::Portrait:
                return "Portrait";
            case Engine::ScreenOrientation::PortraitUpsideDown:
                return "PortraitUpsideDown";
            case Engine::ScreenOrientation::LandscapeLeft:
                return "LandscapeLeft";
            case Engine::ScreenOrientation::LandscapeRight:
                return "LandscapeRight";
            case Engine::ScreenOrientation::AutoRotation:
                return "AutoRotation";
        }
        return "Unknown";
    }
};

}  // namespace OrvantSDK
