/*
 * Keeps a stack of package objects in step with the saved stored-dollar value. Start reads the
 * value, subscribes to its changes and lays out the first packages; later changes reach
 * OnStoredChanged, which has Place add only the difference or destroys the stack. The trigger sets
 * the saved value to 0, so a pickup clears the packages through that same subscription.
 */
#include "gym/StorageMoney.h"

#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "gym/PlayerMetaController.h"

using Modules::Saves::Saves;

void StorageMoney::Start() {
    _moneyStorage = float(Saves::DollarStorageCurrency().Value());
    _storedChanged =
        Saves::DollarStorageCurrency().OnChanged.Subscribe([this](int v) { OnStoredChanged(v); });
    _currentPackageMoney = PackagesFor(int(_moneyStorage));
    Place(_currentPackageMoney);
}

int StorageMoney::PackagesFor(int stored) const {
    if (_moneyOnePackageMoney <= 0) {
        Engine::Log::Errorf("StorageMoney {}: _moneyOnePackageMoney is {}; no packages",
                            GetGameObject().Name(), _moneyOnePackageMoney);
        return 0;
    }
    // Counts whole packages only: 350 dollars at 100 each give 3, and the last 50 show nothing.
    return stored / _moneyOnePackageMoney;
}

void StorageMoney::Place(int count) {
    if (!_positionInstance)
        if (Engine::GameObject* spawn = Engine::GameObject::Find(SPAWN_POINT))
            _positionInstance = &spawn->GetTransform();
    Engine::Transform* spawn = _positionInstance.Get();
    if (!spawn) return;
    // The offsets below are in world axes, so the rotation is cleared first; otherwise a later
    // call would add packages askew to a stack already turned by SPAWN_YAW.
    spawn->SetRotation(Engine::Quaternion::Identity());
    for (int i = 0; i < count && _currentHeight < _heightStorage; ++i) {
        const Engine::Vector3 at =
            spawn->Position() + Engine::Vector3{_positionOffset.x * float(_currenThickness),
                                                _positionOffset.y * float(_currentHeight),
                                                _positionOffset.z * float(_currentWeight)};
        if (Engine::GameObject* package =
                Engine::Instantiate(_pfMoney, at, Engine::Quaternion::Identity(), spawn))
            _moneyPackages.push_back(package);
        // The cell counters are members, so the next call goes on from where this one stopped.
        // With widths of 2 and 2, the fifth package starts the second layer.
        if (++_currentWeight >= int(_widthStaorage.x)) {
            _currentWeight = 0;
            if (++_currenThickness >= int(_widthStaorage.y)) {
                _currenThickness = 0;
                ++_currentHeight;
            }
        }
    }
    spawn->SetEulerAngles({0.0f, SPAWN_YAW, 0.0f});
}

void StorageMoney::OnStoredChanged(int stored) {
    _moneyStorage = float(stored);
    const int target = PackagesFor(stored);
    if (target > _currentPackageMoney) {
        const int more = target - _currentPackageMoney;
        _currentPackageMoney = target;
        Place(more);
    } else if (target < _currentPackageMoney) {
        for (const auto& package : _moneyPackages)
            if (package) Engine::Object::Destroy(package.Get());
        _moneyPackages.clear();
    }
}

void StorageMoney::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetGameObject().GetComponentInParent<PlayerMetaController>()) return;
    // Copied first, because setting the saved value to 0 below overwrites _moneyStorage through
    // OnStoredChanged.
    const int stored = int(_moneyStorage);
    Saves::DollarCurrency().Add(stored);
    Saves::DollarCurrencyFull().Add(stored);
    Saves::DollarStorageCurrency().SetValue(0);
}
