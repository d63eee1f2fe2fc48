#pragma once
// An upgrade row shown at its zone on the gym floor (the arena damage and
// health): it pops up ("Show") while the player stands in the zone and hides
// ("Hide") when it leaves. Its look: the level label, the cost on both cost
// labels (plain digits below 10000, else the short money form), the step in
// its three looks, the current value; below the maximum the dollar button
// while the dollars cover the cost, else the video button; at the maximum no
// button. A purchase with dollars signals its panel at once.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/device/LocalizedString.h"
#include "engine/ui/Text.h"
#include "gym/UpgradeRow.h"

class UpgradeZoneRow : public UpgradeRow {
public:
    static constexpr const char* SHOW = "Show";
    static constexpr const char* HIDE = "Hide";
    static constexpr int PLAIN_BELOW = 10000;

    // Set in the scene; each may be empty.
    Engine::Ref<Engine::Animator> _animator;
    Engine::LocalizedString _lvlLocalized{"LVL {0}"};
    Engine::LocalizedString _valueLocalized{"+{0}"};
    Engine::Ref<Engine::Text> _lvlUpgradeText;
    Engine::Ref<Engine::Text> _moneyBuy;
    Engine::Ref<Engine::Text> _moneyBuyNotEnough;
    Engine::Ref<Engine::Text> _progressPercent;
    Engine::Ref<Engine::Text> _progressPercentNotEnough;
    Engine::Ref<Engine::Text> _progressPercentADS;
    Engine::Ref<Engine::Text> _progressCurrentPercent;
    Engine::Ref<Engine::Button> _adsBtn;
    Engine::Ref<Engine::Button> _buyBtn;
    Engine::Ref<Engine::Button> _buyBtnInactive;

    // "None" until first shown or hidden, then "Show" or "Hide".
    const std::string& CurrentState() const { return _currentState; }
    void SetCurrentState(std::string state) { _currentState = std::move(state); }
    void OpenPanel() { SetState(SHOW); }
    void ClosePanel() { SetState(HIDE); }
    // The short money form.
    static std::string FormatMoney(double d);

protected:
    // The current value and the step per level of the row's effect.
    virtual int CurrentValue() const = 0;
    virtual float Step() const = 0;

    bool IsZoneRow() const override { return true; }
    void LevelView(int priceLevel) override;
    void ValueView() override;
    void CheckAfford(int dollars) override;

private:
    void SetState(const char* state);

    std::string _currentState = "None";
};
