#pragma once
// A gate: a contact gives its green and red panels the obstacle material;
// once the character leaves it past the gate's z, the gate slides toward
// `_offset` (12 below its start), slowing as it approaches. The labels,
// `_goGreen`, `_goRed` and `_isCreative` are level data the gate does not read.
#include <memory>
#include <vector>

#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "runner/obstacles/Obstacle.h"

class GatesObstacle : public Obstacle {
public:
    void SetGates(Engine::MeshRenderer* green, Engine::MeshRenderer* red) {
        _gateGreen = green;
        _gateRed = red;
    }
    void SetMaterialObstacle(std::shared_ptr<Engine::Material> material) {
        _matObstacle = std::move(material);
    }
    bool IsSliding() const { return _isDeactivation; }

    void Start() override;
    void Update() override;
    void Impact(int weight, PlayerHandler& player) override;
    void Deactivation() override;

protected:
    void DeclareLevelFields(Engine::SettingsFields& f) override;

private:
    void PaintGates();

    Engine::Ref<Engine::MeshRenderer> _gateGreen;
    Engine::Ref<Engine::MeshRenderer> _gateRed;
    std::shared_ptr<Engine::Material> _matObstacle;
    Engine::Vector3 _offset{0.0f, -12.0f, 0.0f};
    float _speedHide = 2.0f;
    Engine::Ref<Engine::Text> _greenText;
    Engine::Ref<Engine::Text> _redText;
    Engine::Ref<Engine::GameObject> _goGreen;
    Engine::Ref<Engine::GameObject> _goRed;
    bool _isCreative = false;
    std::vector<std::shared_ptr<Engine::Material>> material;
    bool _isDeactivation = false;
    Engine::Vector3 _currentPosition;
    Engine::Ref<PlayerHandler> _player;
};
