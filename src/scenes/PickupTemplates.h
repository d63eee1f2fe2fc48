#pragma once
// The pickups' object templates, registered by address from their tuning
// (content: Settings/PickupTemplates), and set on GameAssets by kind.
//
// A food, weight or virus pickup: a root with its Edible and its own trigger
// box, the visible part "Model" below it. The coin: a root with the Coin, the
// visible coin "coin" below it carrying the trigger box (so the trigger closes
// when the coin switches off) and the effect "CoinFX" beside it. The eat
// effect is one more template, a particle burst.
#include <string>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "runner/obstacles/EatType.h"

class GameAssets;

namespace Jolvo::Scenes {

struct EdibleTemplateSettings {
    std::string _address;
    ::EatType _eatType = ::EatType::None;
    int _health = 0;
    float _offsetYEat = 0.5f;
    std::string _vibrationConfig;
    Engine::Vector3 _triggerSize{1.0f, 1.0f, 1.0f};
    // The eat effect's colours run from the first to the second.
    Engine::Color _colorFrom = Engine::Color::White();
    Engine::Color _colorTo = Engine::Color::White();

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _address);
        ENGINE_SETTINGS_FIELD(f, _eatType);
        ENGINE_SETTINGS_FIELD(f, _health);
        ENGINE_SETTINGS_FIELD(f, _offsetYEat);
        ENGINE_SETTINGS_FIELD(f, _vibrationConfig);
        ENGINE_SETTINGS_FIELD(f, _triggerSize);
        ENGINE_SETTINGS_FIELD(f, _colorFrom);
        ENGINE_SETTINGS_FIELD(f, _colorTo);
    }
};

struct PickupTemplateSettings {
    std::vector<EdibleTemplateSettings> _edibles;
    std::string _coinAddress = "Pickups/Coin";
    int _coinHealth = 0;
    Engine::Vector3 _coinTriggerSize{1.0f, 1.0f, 1.0f};
    std::string _eatFxAddress = "Pickups/EatFX";

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _edibles);
        ENGINE_SETTINGS_FIELD(f, _coinAddress);
        ENGINE_SETTINGS_FIELD(f, _coinHealth);
        ENGINE_SETTINGS_FIELD(f, _coinTriggerSize);
        ENGINE_SETTINGS_FIELD(f, _eatFxAddress);
    }
};

class PickupTemplates {
public:
    static constexpr const char* SETTINGS = "Settings/PickupTemplates";

    // Registers the pickups of the tuning file (nothing, logged, when it cannot be read).
    static void Register();
    // Sets the registered food, weight and virus templates on GameAssets by their kind.
    static void SetGameAssets(GameAssets& assets);
};

}  // namespace Jolvo::Scenes
