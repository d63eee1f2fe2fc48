#pragma once
// The gym tutorial's on-screen pointer. It points at the target of the main
// step (2 the first zone, 3 the first machine, 4 the exit, 6 the fridge, 7 the
// water machine), else at the assistant's hire spot while no assistant is
// hired and the spot is active, else at the target of the arena step (2 the
// arena zone, 3 the upgrade zone), else it is hidden. It hides while the
// player stands at a spot it can pay for, comes back when the player steps
// off at main step 2, and hides when an assistant is hired.
//
// Each frame the target's world position is projected by the gym camera. A
// point on the screen or near it (130 px to the sides, 20 px above and below)
// puts the pointer there, unrotated and without its arrow; a point further
// off shows the arrow, turned towards the target, at the point clamped 100 px
// inside the screen.
#include "engine/camera/Camera.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class Window_QuestPointer : public Engine::Behaviour {
public:
    static constexpr float MARGIN_X = 130.0f;
    static constexpr float MARGIN_Y = 20.0f;
    static constexpr float BORDER = 100.0f;

    // Where and how the pointer stands for a projected target.
    struct Placement {
        bool arrow = false;      // the arrow image shown (the target is off screen)
        Engine::Vector2 point;   // the pointer's screen point
        float rotationZ = 0.0f;  // degrees about the pointer's z axis
    };
    // `screenPoint` is the target as the gym camera projects it; `camera` and
    // `target` are world positions (the arrow's angle is taken in their x-y plane).
    static Placement Place(Engine::Vector3 screenPoint, Engine::Vector3 camera, Engine::Vector3 target,
                           int width, int height);

    // Set in the scene.
    Engine::Ref<Engine::Camera> _cameraMeta;
    Engine::Ref<Engine::Transform> targetPosition;
    Engine::Ref<Engine::Transform> targetPositionTrainer;
    Engine::Ref<Engine::Transform> targetFridgePosition;
    Engine::Ref<Engine::Transform> targetWaterMachinePositionr;
    Engine::Ref<Engine::Transform> targetAssistantPosition;
    Engine::Ref<Engine::Transform> targetExitGame;
    Engine::Ref<Engine::Transform> _targetBattlePoint;
    Engine::Ref<Engine::Transform> _targetUpgradePoint;
    Engine::Ref<Engine::Camera> uiCamera;
    Engine::Ref<Engine::RectTransform> pointerRectTransform;
    Engine::Ref<Engine::Image> pointerImage;

    Engine::Transform* CurrentTarget() const { return _currentPosition.Get(); }
    bool IsShown() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { _hooks.Clear(); }

private:
    Engine::Routine Begin();
    void PickFirstTarget();
    void OnMainStep(int step);
    void OnArenaStep(int step);
    // Points at the main step's target; false when the step has none.
    bool ApplyMainStep(int step);
    void ApplyArenaStep(int step);
    void Show(Engine::Transform* target);
    void Hide();
    bool HireSpotOpen() const;
    void Move();

    Engine::Ref<Engine::Transform> _currentPosition;
    Engine::Subscriptions _hooks;
};
