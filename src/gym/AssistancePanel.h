#pragma once
// The gym panel that pays out the dollars the assistant earned while the
// player was away (opened with the amount as its data). Its label shows the
// amount (in the short money form once the multiplied amount reaches
// 100000), its rewarded button offers the amount times _moneyIncreaseAddAds.
// Closing it pays the amount; a paid video instead counts the label up to the
// multiplied amount in TIME_DURATION_COUNT seconds, pays that 0.3 s later and
// hides the panel. Either way the dollars and the all-time dollars grow
// once: closing during the count pays the multiplied amount and stops it. An
// amount of 0 hides the panel at once without paying.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/IDataConsumer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

class AddRewardedDolllarsButton;

class AssistancePanel : public Engine::Behaviour, public Modules::UI::IDataConsumer {
public:
    static constexpr float TIME_DURATION_COUNT = 0.4f;
    // The wait after the count-up before a paid video's amount is paid.
    static constexpr float TIME_END_COUNT = 0.3f;
    // From this multiplied amount on the label uses the short money form.
    static constexpr float PLAIN_BELOW = 100000.0f;

    std::vector<std::string> names{"", "k", "m", "b", "t", "q"};
    // Set in the scene.
    float _moneyIncreaseAddAds = 3.0f;
    Engine::Ref<Engine::Text> _textAsistanceGet;
    Engine::Ref<AddRewardedDolllarsButton> _addRewardedDolllars;
    Engine::Ref<Engine::ParticleSystem> _particalSystemFX;

    int Dollars() const { return _dollars; }
    bool IsClose() const { return _isClose; }

    void SetData(const Modules::UI::IDataProvider& data) override;
    // The rewarded button paid: counts up to `targetCount`, then pays it.
    void UpdateCount(int targetCount);
    // The player closes the panel: pays the amount (the multiplied one during the count).
    void ClosePanel();
    // Divided by 1000 while at least 1000 and a suffix is left; at most two decimals and the suffix
    // ("1.23m").
    std::string FormatMoney(double d) const;
    void PlayPartical();

    // Wires the rewarded button's payout to the count-up, fills the button and the label.
    void Start() override;

private:
    Engine::Routine DoCount(int target, float durationEnd, std::function<void()> onEnd);
    void Pay(int amount);
    void Hide() { GetGameObject().SetActive(false); }

    int _dollars = 0;
    bool _isClose = false;
    bool _isPaid = false;
};
