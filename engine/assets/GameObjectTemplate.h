#pragma once
// An object template loaded as an asset (by address or resource path): a
// handle on the builder registered with Templates under that name.
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Templates.h"

namespace Engine {

class GameObjectTemplate {
public:
    explicit GameObjectTemplate(std::string address) : _address(std::move(address)) {}
    const std::string& Address() const { return _address; }
    // A new copy, as Engine::Instantiate(address, ...) makes it.
    GameObject* Instantiate(Transform* parent = nullptr) const {
        return Engine::Instantiate(_address, parent);
    }
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr) const {
        return Engine::Instantiate(_address, position, rotation, parent);
    }

private:
    std::string _address;
};

}  // namespace Engine
