#pragma once
// What the coins and hammers reward buttons share: one showing per enabling
// (granted at most once), the free path (developer switch or first-session
// copy) and the video path through the ad gate, and the close after a grant:
// the no-thanks text hides, the burst plays, the continue controls show
// (not on a first-session copy), the panel hears OnRewarded(first session)
// and the button hides. A video that closes without paying raises
// OnRewardedClosed and leaves the button visible. A button hears only the
// close and the reward of a video that it asked for itself.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class AddRewardedButtonBase : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _noThanksText;
    Engine::Ref<Engine::GameObject> _continueText;
    Engine::Ref<Engine::GameObject> _continueButton;
    Engine::Ref<Engine::GameObject> _fx;  // the burst, optional
    bool _isFirstSession = false;         // this copy grants without a video
    int _bonusGateX = 0;

    // Called with whether it is the first-session copy, after granting (the win panel's Reward).
    std::function<void(bool)> OnRewarded;
    // A video closed without paying.
    Engine::Event<> OnRewardedClosed;

    int BonusGateX() const { return _bonusGateX; }
    void SetBonusGateX(int x) { _bonusGateX = x; }
    // The reward of the current showing has been granted.
    bool Granted() const { return _isSuccsed; }
    // The rewarded-video placement of the button.
    virtual std::string Placement() const = 0;
    void OnClick();

    void OnEnable() override;
    void OnDisable() override { _adGate.Clear(); }
    void OnDestroy() override { _adGate.Clear(); }

protected:
    // Adds the amount once per showing.
    void Grant();
    virtual void AddReward() = 0;
    // Writes the amount shown into the labels.
    virtual void ShowAmount() = 0;
    // Also pays on the ad gate's reward event (only for this button's own request).
    virtual bool GrantsOnRewardEvent() const { return false; }
    void RewardedClosed();
    void PlayFxAndClose();

private:
    bool _isSuccsed = false;
    bool _videoPending = false;  // this button asked for the video that is showing
    Engine::Subscriptions _adGate;
};
