#pragma once
// A back button of the gym's interface: a tap leaves the gym as a door does
// (saves and hides, reports the visit, unloads the gym scene, tutorial step 4
// becomes 5, GameEvents.OnCloseMetaGame). A tap within 1 s of the last accepted
// one is ignored, and a visit is left once, whichever exit asks first.
#include "core/flow/LoadAsyncScene.h"
#include "core/flow/SceneName.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class BackMetaGame : public Engine::Behaviour {
public:
    static constexpr float CLICK_BLOCK = 1.0f;

    // Set in the scene.
    Engine::Ref<MyUtilites::LoadAsyncScene> _loadAsync;  // not read
    Engine::Ref<Engine::GameObject> _tutorialFinger;
    SceneName _scene = SceneName::Location;

    void OnClick();
    void LoadSceneGame();
    bool IsExit() const { return _isExit; }

    void OnEnable() override;

private:
    float _clickBlockEndTime = 0.0f;
    bool _clicked = false;
    bool _isExit = false;
};
