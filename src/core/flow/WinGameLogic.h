#pragma once
// The win panel (PanelId WinPanel) after a multiplier finish, or after a boss
// win that fills the gift bar: it pays the payload's coins plus the finish's
// base coins, offers the rewarded multiplier, asks for the "int_win"
// interstitial and animates the gift bar once that is over (at once when none
// shows). A gift bar that is not full (or has no gift skin left) shows the
// multiplier button; a taken gift counts its coins up and leads on.
#include <array>

#include "core/ui/IDataConsumer.h"
#include "engine/core/Event.h"
#include "engine/device/LocalizedString.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/AddRewardedCoinsButton.h"
#include "rewards/GiftPanelController.h"

class WinGameLogic : public Engine::Behaviour, public Modules::UI::IDataConsumer {
public:
    static constexpr float DURATION_COIN = 0.5f;
    static constexpr float HIDE_WIN = 1.8f;

    Engine::Ref<Engine::Text> _moneyCount;
    Engine::Ref<Engine::Text> _titleWin;
    Engine::LocalizedString _localizedWin;
    Engine::LocalizedString _localizedNewSkin;
    int _rewardIncrease = 2;
    Engine::Ref<Engine::Image> _imageTitle;
    std::array<Engine::SpritePtr, 2> _spriteTitle;  // 0 the normal win, 1 the new skin
    Engine::Ref<AddRewardedCoinsButton> _addRewardedCoinsButton;
    Engine::Ref<GiftPanelController> _giftPanelController;

    int FactoryCoin() const { return _factoryCoin; }
    bool InterstitialCompleted() const { return _interstitialCompleted; }

    // The payload's coins + GameSettings.BaseCoinFinish, then the opening.
    void SetData(const Modules::UI::IDataProvider& data) override;
    Engine::Routine DoCoin(int lastCoin, int targetCoin, float timeDuration);

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine Opening();
    Engine::Routine CloseAfterGift();
    void ShowRewardedButton();
    void InterstitialOver();

    bool _interstitialCompleted = false;
    int _lastCoin = 0;
    int _factoryCoin = 0;
    Engine::Subscriptions _giftEvents;
    Engine::Subscription _initFullItem;
    Engine::Subscription _interstitialClosed;
    Engine::Subscription _interstitialFailed;
};
