#pragma once
// An upgrade row of the administration panel (income, training speed, the
// player's bottles, the water machine's capacity). Its look: the level label,
// below the maximum the cost in plain digits with the video and dollar
// buttons, the dollar button interactable and the cost and dollar icon in
// the normal colour while the dollars cover the cost (else the insufficient
// colour); at the maximum only the maximum label. The step text, the current
// value and the progress bar (the value between the row's start and maximum)
// come from the row. An upgrade sets GameHandleMeta's upgrade flag.
#include <string>

#include "engine/device/LocalizedString.h"
#include "engine/device/StringFormat.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gym/UpgradeRow.h"

class UpgradePanelRow : public UpgradeRow {
public:
    // Set in the scene; each may be empty.
    Engine::Ref<Engine::Text> _lvlUpgradeText;
    Engine::LocalizedString _localizedLevel{"LVL {0}"};
    Engine::Ref<Engine::Text> _moneyBuy;
    Engine::Ref<Engine::Image> _dollarIcon;
    Engine::Ref<Engine::Text> _progressPercent;
    Engine::LocalizedString _localizedProgress{"+{0}"};
    Engine::Ref<Engine::Text> _progressCurrentPercent;
    Engine::Ref<Engine::GameObject> _moneyMax;
    Engine::Ref<Engine::Button> _adsBtn;
    Engine::Ref<Engine::Button> _buyBtn;
    Engine::Ref<Engine::Image> _slicedFilledImage;
    Engine::Color _moneyBuyColorNormal = Engine::Color::White();
    Engine::Color _moneyBuyColorInsufficient = Engine::Color::Red();

    // The value at the current effect level / at another one.
    int GetUpgrade() const { return GetUpgrade(EffectLevel().Value()); }
    virtual int GetUpgrade(int sourceLevel) const = 0;
    bool IsMax() const override { return IsInitialised() && IsMaxValue(GetUpgrade()); }

protected:
    virtual bool IsMaxValue(int value) const = 0;
    // The argument of the step text, the current value's text and the bar's range.
    virtual std::string StepText() const = 0;
    virtual std::string CurrentText() const = 0;
    virtual float BarFrom() const = 0;
    virtual float BarTo() const = 0;

    // (int)min(max, start + step x (level - 1)), in float.
    static int Capped(float start, float max, float step, int level) {
        const float value = start + step * float(level - 1);
        return int(value < max ? value : max);
    }
    static std::string Whole(float v) { return Engine::StringFormat::ToString(double(v), "0"); }

    bool IsZoneRow() const override { return false; }
    void ExtraSteps(bool money) override;
    void LevelView(int priceLevel) override;
    void ValueView() override;
    void CheckAfford(int dollars) override;
};
