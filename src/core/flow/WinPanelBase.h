#pragma once
// The base of the boss-win panel's logic: the coins payload, the Reward hook
// that a rewarded button calls after paying, and the count-up of the money
// label.
#include <vector>

#include "core/ui/IDataConsumer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "rewards/AddRewardedCoinsButton.h"
#include "rewards/AddRewardedHammersButton.h"
#include "rewards/BaseWinSequence.h"

namespace Jolvek {

class WinPanelBase : public Engine::Behaviour, public Modules::UI::IDataConsumer {
public:
    Engine::Ref<Engine::Text> _titleWin;
    Engine::Ref<Engine::Text> _moneyCount;
    Engine::Ref<AddRewardedCoinsButton> _addRewardedCoinsButton;
    Engine::Ref<AddRewardedHammersButton> _addRewardedHammersButton;
    Engine::Ref<Engine::GameObject> _rewardedUsual;
    Engine::Ref<BaseWinSequence> _baseWinSequences;
    int _rewardIncrease = 2;
    std::vector<Engine::Ref<Engine::Text>> _propsText;

    // _coins = the payload's integer.
    void SetData(const Modules::UI::IDataProvider& data) override;
    virtual void Init() = 0;
    // Called by a rewarded button after it has paid.
    virtual void Reward(bool isAds);
    // Counts the money label up from lastCoin to targetCoin over timeDuration.
    virtual Engine::Routine DoCoin(int lastCoin, int targetCoin, float timeDuration);

    int Coins() const { return _coins; }

    // The count-up on any label: each frame it shows lastCoin + (targetCoin -
    // lastCoin) times the share of timeDuration passed (game time), truncated,
    // and targetCoin at the end.
    static Engine::Routine CountUp(Engine::Ref<Engine::Text> label, int lastCoin, int targetCoin,
                                   float timeDuration);

protected:
    int _coins = 0;
};

}  // namespace Jolvek
