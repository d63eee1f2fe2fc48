#pragma once
// Creates one template by address when started, at a world position and
// rotation, as a child of its own object. The handle is kept, so the
// instance is released with the component.
#include "engine/assets/AssetReference.h"
#include "engine/assets/InstanceHandle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class LoadAddressedTemplate : public Engine::Behaviour {
public:
    Engine::AssetReference _template;
    Engine::Vector3 _position = Engine::Vector3::Zero();
    Engine::Quaternion _rotation = Engine::Quaternion::Identity();

    const Engine::InstanceHandle& Handle() const { return _handle; }

    void Start() override;
    void OnDestroy() override;

private:
    Engine::InstanceHandle _handle;
};
