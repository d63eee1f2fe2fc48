/*
 * Sorts each frame's time into touched, untouched or outside time, and after enough focused time
 * hands a rounded record to the subscribers and starts over. Update adds to the statistics, Pack
 * reads them and ClearStatistics resets them, so packing has to come before clearing.
 */
#include "kit/analytics/HeartbeatsCounter.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "kit/core/GeneralUtility.h"

namespace OrvantSDK {

void HeartbeatsCounter::ClearStatistics() {
    _timeline = 0;
    _startTime = Engine::Clock::Monotonic();
    _touchCount = 0;
    _movedDistance = 0;
    _touchTimeSeconds = 0;
    _nonTouchTimeSeconds = 0;
    _nonGameTimeSeconds = 0;
}

void HeartbeatsCounter::Update() {
    float dt = Engine::Time::UnscaledDeltaTime();
    // Returning here also leaves touches uncounted, and a heartbeat can fall due only in a focused
    // frame.
    if (_isApplicationPaused || !Engine::Application::IsFocused()) {
        _nonGameTimeSeconds += dt;
        _isApplicationPaused = false;
        return;
    }
    _timeline += dt;
    const auto& touches = Engine::Input::Touches();
    if (!touches.empty()) {
        _touchTimeSeconds += dt;
        float w = float(Engine::Screen::Width()), h = float(Engine::Screen::Height());
        for (const auto& touch : touches) {
            if (touch.phase == Engine::TouchPhase::Began) ++_touchCount;
            // The divisions need both screen sides above zero. A move of 0.3 widths and 0.4
            // heights adds 0.5, and each finger adds its own.
            if (touch.phase == Engine::TouchPhase::Moved && w > 0 && h > 0) {
                float dx = touch.deltaPosition.x / w, dy = touch.deltaPosition.y / h;
                _movedDistance += std::sqrt(dx * dx + dy * dy);
            }
        }
    } else {
        _nonTouchTimeSeconds += dt;
    }
    if (_timeline >= _interval) {
        HeartbeatData record = Pack();
        // Passed by reference, so the service's handler can complete this same record.
        _onHeartbeatReady.Invoke(record);
        // Time past the interval is dropped: 10.3 s against 10 restarts at 0, not 0.3.
        ClearStatistics();
    }
}

HeartbeatData HeartbeatsCounter::Pack() const {
    HeartbeatData d;
    d.SetDistance(GeneralUtility::RoundToDecimal(_movedDistance, 2));
    d.SetTouchCount(_touchCount);
    d.SetTouchTime(GeneralUtility::RoundToDecimal(_touchTimeSeconds, 1));
    d.SetNonTouchTime(GeneralUtility::RoundToDecimal(_nonTouchTimeSeconds, 1));
    d.SetNonGameTime(GeneralUtility::RoundToDecimal(_nonGameTimeSeconds, 1));
    d.SetAllTime(GeneralUtility::RoundToDecimal(Engine::Clock::Monotonic() - _startTime, 1));
    return d;
}

}  // namespace OrvantSDK
