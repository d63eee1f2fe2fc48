#pragma once
// What the start panel's two upgrade buttons share: the looks of the three
// states, the price and level labels, the effects after an upgrade, and the
// coin and video upgrades of one saved level. A derived button names its
// level, its prices, its analytics name and its video code.
//
// A coin upgrade is refused when the coins do not cover the price, and a price
// below 1 (a content error: the price settings have no fallbacks) refuses it
// too, with one error line per button; the balance never goes negative.
#include <string>
#include <vector>

#include "core/ui/BaseButton.h"
#include "duels/IButtonUpgrade.h"
#include "engine/device/LocalizedString.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

struct GameSettings;
namespace Modules::Saves {
class PrefsInt;
}

namespace Jolvek {

class UpgradeButtonBase : public Utils::BaseButton, public IButtonUpgrade {
public:
    std::vector<Engine::Ref<Engine::GameObject>> _stateNormal;
    std::vector<Engine::Ref<Engine::GameObject>> _upgradeTutorial;
    std::vector<Engine::Ref<Engine::GameObject>> _stateAds;
    std::vector<Engine::Ref<Engine::GameObject>> _stateDisable;
    std::vector<Engine::Ref<Engine::Text>> _cost;
    std::vector<Engine::Ref<Engine::Text>> _numLevel;
    Engine::Ref<Engine::ParticleSystem> _fx;
    Engine::Ref<Engine::ParticleSystem> _fxFrame;
    Engine::LocalizedString _levelLocalized{"Level {0}"};

    // The price of the level after `level` for a start price and a step:
    // start + step x (level - 1), worked out in 64 bits and kept within int.
    static int Price(int start, int step, int level);

    int State() const override { return _state; }
    int GetCost() const override;
    int GetCost(int sourceLevel) const override;
    void SetStateNormal() override;
    void SetStateAds() override;
    void SetStateDisable() override;
    void UpdateButtonText() override;
    bool DoUpgrade() override;
    void DoUpgradeAds() override;

    // The saved level this button raises.
    virtual Modules::Saves::PrefsInt& Level() const = 0;

    void Start() override;
    void OnEnable() override;

protected:
    // The start price and the step of this button's prices.
    virtual int StartCost(const GameSettings& settings) const = 0;
    virtual int CostStep(const GameSettings& settings) const = 0;
    // "damage" or "distance" in analytics.
    virtual const char* SkillName() const = 0;
    // Saves.DidUpgradeThisLevel after a video upgrade of this button alone: 1 or 2.
    virtual int AdsCode() const = 0;
    // The game's runner settings, or null without them.
    static const GameSettings* Settings();

    int _state = STATE_NORMAL;

private:
    void ShowState(int state, bool tutorial, const std::vector<Engine::Ref<Engine::GameObject>>& shown,
                   bool clickable);
    void LevelUp(const char* pay);
    void PlayFx();
    void ReportBadPrice(int level, int cost) const;
    bool _reportedBadPrice = false;
};

}  // namespace Jolvek
