/*
 * Polls the screen and compares it with the values seen last, starting from those at construction,
 * so the first check raises nothing unless the screen changed in between.
 */
#include "kit/core/ScreenOrientationService.h"

#include "engine/math/Mathf.h"

namespace OrvantSDK {

ScreenOrientationService::ScreenOrientationService()
    : _currentOrientation(Engine::Screen::Orientation()),
      _screenSize(float(Engine::Screen::Width()), float(Engine::Screen::Height())) {}

void ScreenOrientationService::LateUpdate() {
    auto orientation = Engine::Screen::Orientation();
    if (orientation != _currentOrientation) {
        // Stored before the event, so a listener that calls CurrentOrientation() gets the new
        // value.
        _currentOrientation = orientation;
        _onOrientationChanged.Invoke(orientation);
    }
    float w = float(Engine::Screen::Width()), h = float(Engine::Screen::Height());
    if (!Engine::Mathf::Approximately(w, _screenSize.x) || !Engine::Mathf::Approximately(h, _screenSize.y)) {
        _screenSize = Engine::Vector2(w, h);
        _onScreenSizeChanged.Invoke(_screenSize);
    }
}

}  // namespace OrvantSDK
