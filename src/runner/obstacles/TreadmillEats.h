#pragma once
// A treadmill that carries food: while active it makes its entries in list
// order, in a loop, each after its own Duration since the last was made (the
// first at once): a new path cart from the `_dollyCart` template under the
// treadmill's parent, put on `_cartPath` at speed `speedEat`, with the entry's
// food under it at its origin. It starts active on its first frame. Its belt
// scrolls like Treadmill's (offset only). A body under a path cart that enters
// its trigger (at the belt's end) destroys that cart with its food.
#include <vector>

#include "engine/anim/Renderer.h"
#include "engine/assets/AssetReference.h"
#include "engine/camera/SmoothPath.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/obstacles/EatsGenerateInfo.h"

class TreadmillEats : public Engine::Behaviour {
public:
    std::vector<EatsGenerateInfo> _eatsObject;
    // The path cart's template and the path its copies travel.
    Engine::AssetReference _dollyCart;
    Engine::Ref<Engine::SmoothPath> _cartPath;
    bool isRight = false;
    std::vector<Engine::Ref<Engine::GameObject>> _eatsTreadmill;
    float _timeGenerate = 0.0f;
    Engine::Ref<Engine::Renderer> rend;
    Engine::Ref<Engine::Transform> start;
    Engine::Ref<Engine::Transform> end;
    float t = 0.0f;
    int indexEat = 0;
    float speed = 6.0f;
    float speedEat = 6.0f;
    bool isActive = false;
    bool _isFirst = true;  // no food made yet

    void Activate();
    void Deactive() { isActive = false; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Generate();
    void Scroll();
};
