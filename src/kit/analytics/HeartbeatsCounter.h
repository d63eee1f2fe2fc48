#pragma once
// The per-frame collector of a heartbeat (a component on the object
// "HeartbeatService"; it counts only while enabled). Every frame:
// - paused (OnApplicationPause(true) since the last frame) or not focused: the
//   unscaled frame time goes to NonGameTimeSeconds and the pause mark is cleared;
// - else the frame time advances the period and goes to TouchTimeSeconds (a
//   finger down) or NonTouchTimeSeconds; each touch that began counts in
//   TouchCount, each that moved adds its movement in screen sizes
//   (sqrt((dx/width)^2 + (dy/height)^2)) to MovedDistance;
// - once the focused time reaches Interval, OnHeartbeatReady gets the packed
//   record (distance to 2 decimals, times to 1, AllTime = the monotonic seconds
//   since the period began) and the statistics start again.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "kit/analytics/HeartbeatData.h"

namespace OrvantSDK {

class HeartbeatsCounter : public Engine::Behaviour {
public:
    static constexpr float DefaultInterval = 30.0f;

    Engine::Event<HeartbeatData&>& OnHeartbeatReady() { return _onHeartbeatReady; }

    float Interval() const { return _interval; }
    void SetInterval(float seconds) { _interval = seconds; }
    int TouchCount() const { return _touchCount; }
    float MovedDistance() const { return _movedDistance; }
    float TouchTimeSeconds() const { return _touchTimeSeconds; }
    float NonTouchTimeSeconds() const { return _nonTouchTimeSeconds; }
    float NonGameTimeSeconds() const { return _nonGameTimeSeconds; }
    // Starts a new period now.
    void ClearStatistics();

    void Awake() override { ClearStatistics(); }
    void Update() override;
    void OnApplicationPause(bool pause) override {
        if (pause) _isApplicationPaused = true;
    }

private:
    HeartbeatData Pack() const;

    Engine::Event<HeartbeatData&> _onHeartbeatReady;
    bool _isApplicationPaused = false;
    float _timeline = 0;
    double _startTime = 0;  // monotonic seconds
    float _interval = DefaultInterval;
    int _touchCount = 0;
    float _movedDistance = 0;
    float _touchTimeSeconds = 0;
    float _nonTouchTimeSeconds = 0;
    float _nonGameTimeSeconds = 0;
};

}  // namespace OrvantSDK
