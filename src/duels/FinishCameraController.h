#pragma once
// The boss finish's camera (a scene component on the boss finish's camera
// object, switched on by the finish line). Init (the finish line calls it
// when the character crosses it; in the arena scene, with _isInit set, the
// controller calls it itself on its first frame) sets the cart moving along
// the camera path and notes the time; _durationFight seconds later the duel
// starts: GameEvents.OnFightJolvekGame in the game scene,
// MiniGameEvents.OnFightJolvekGame in the arena scene. With a boss-end number of 1 or more the last two
// waypoints of the path are raised to 7.49.
// The virtual camera's header needs the transform complete.
#include "engine/scene/Transform.h"

#include "engine/camera/DollyCart.h"
#include "engine/camera/SmoothPath.h"
#include "engine/camera/TrackedDollyBody.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class FinishCameraController : public Engine::Behaviour {
public:
    static constexpr float RAISED_WAYPOINT_HEIGHT = 7.49f;

    // Set in the scene.
    Engine::Ref<Engine::DollyCart> _dollyCart;
    Engine::Ref<Engine::SmoothPath> _smoothPath;
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    float _speed = 10.0f;
    float _durationFight = 3.0f;
    bool _isInit = false;

    Engine::VirtualCamera* VirtualCamera() const { return _virtualCamera.Get(); }
    void Init();
    // Init has run (the camera flies).
    bool IsStarted() const { return _isStarted; }
    bool IsCompleteMove() const { return _isCompleteMove; }
    float TimeFight() const { return _timeFight; }

    void Start() override;
    void Update() override;

private:
    bool _isStarted = false;
    bool _isCompleteMove = false;
    Engine::TrackedDollyBody* _trackedDolly = nullptr;
    float _timeFight = 0.0f;
};
