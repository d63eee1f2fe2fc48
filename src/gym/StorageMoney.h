#pragma once
// A store of money packages fed by the saved value Saves.DollarStorageCurrency:
// one package per `_moneyOnePackageMoney` dollars, laid out in rows and layers
// (at most `_heightStorage` layers) at the spawn point ("SpawnPointStorage"
// when none is set), which then turns to a yaw of 40 degrees. More stored
// money adds packages; less removes them all. The gym player's body entering
// it takes the stored dollars, which become 0. A package value of 0 or less
// lays out nothing (logged).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class StorageMoney : public Engine::Behaviour {
public:
    static constexpr const char* SPAWN_POINT = "SpawnPointStorage";
    static constexpr float SPAWN_YAW = 40.0f;

    // Set in the scene.
    int _moneyOnePackageMoney = 0;
    int _heightStorage = 0;
    Engine::Vector2 _widthStaorage;   // packages per row, rows per layer
    Engine::Vector3 _positionOffset;  // spacing along x, y, z
    std::string _pfMoney;             // the package template
    Engine::Ref<Engine::Transform> _positionInstance;

    const std::vector<Engine::Ref<Engine::GameObject>>& Packages() const { return _moneyPackages; }

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void OnStoredChanged(int stored);
    void Place(int count);
    int PackagesFor(int stored) const;

    std::vector<Engine::Ref<Engine::GameObject>> _moneyPackages;
    float _moneyStorage = 0.0f;
    int _currentPackageMoney = 0;
    int _currentHeight = 0;
    int _currentWeight = 0;
    int _currenThickness = 0;
    Engine::Subscription _storedChanged;
};
