#pragma once
// Added to a rig by its skin: a skirt waves at half its amplitude and speed
// while the tracked object moves slower than 3.5 units a second (averaged
// over the last 7 frames), and at full amplitude and speed otherwise. The
// full values are the material's own when the component starts.
#include <array>
#include <memory>

#include "engine/anim/Material.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class SkirtWavingSpeedController : public Engine::Behaviour {
public:
    static constexpr int POSITIONS_CACHE_SIZE = 7;
    static constexpr double TIME_START_OFFSET = 0.00001;
    static constexpr float CHARACTER_MOVE_SPEED_THRESHOLD = 3.5f;
    static constexpr float MULTIPLIER_IDLE = 0.5f;
    static constexpr float MULTIPLIER_MOVE = 1.0f;
    static constexpr const char* AMPLITUDE_PARAMETER = "_Amplitude";
    static constexpr const char* SPEED_PARAMETER = "_Speed";

    void Start() override;
    void Update() override;

    std::shared_ptr<Engine::Material> skirtMaterial;
    Engine::Ref<Engine::Transform> trackTransform;

private:
    float _amplitudeBase = 0.0f;
    float _speedBase = 0.0f;
    std::array<double, POSITIONS_CACHE_SIZE> _time{};
    std::array<Engine::Vector3, POSITIONS_CACHE_SIZE> _positions{};
};
