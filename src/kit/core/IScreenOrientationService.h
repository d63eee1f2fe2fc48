/*
 * Lets a caller read the current orientation and reach two separate engine events, one for
 * orientation changes and one for size changes, both by reference.
 */
#pragma once
// Screen orientation and size changes.
#include "engine/core/Event.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector2.h"

namespace OrvantSDK {

class IScreenOrientationService {
public:
    virtual ~IScreenOrientationService() = default;
    virtual Engine::Event<Engine::ScreenOrientation>& OnOrientationChanged() = 0;
    virtual Engine::Event<Engine::Vector2>& OnScreenSizeChanged() = 0;
    virtual Engine::ScreenOrientation CurrentOrientation() const = 0;
};

}  // namespace OrvantSDK
