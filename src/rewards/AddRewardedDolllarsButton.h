#pragma once
// The gym assistant's payout button: after a rewarded video
// ("meta_offline_assistant"), or at once while rewarded ads are forced, it adds
// its amount to the gym dollars (to the dollars and to the all-time dollars)
// and hides. Amounts up to 99,999 show as integers, larger ones in the short
// money form ("100k", "1.23m").
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class AddRewardedDolllarsButton : public Engine::Behaviour {
public:
    static constexpr const char* PLACEMENT = "meta_offline_assistant";
    static constexpr int MAX_PLAIN_AMOUNT = 99999;
    std::vector<Engine::Ref<Engine::Text>> _buttonText;
    // Pays the amount instead of the button when set (the assistant panel counts it up).
    std::function<void(int)> OnPayout;

    int RewardedHammersForButton() const { return _rewardedHammersForButton; }
    void SetRewardedHammersForButton(int amount);
    // The short money form: divided by 1000 while at least 1000 and a suffix is left,
    // then at most two decimals and the suffix; 0 gives "0".
    static std::string FormatMoney(double v);
    void OnClick();

private:
    void AddDollars();
    int _rewardedHammersForButton = 0;
};
