#pragma once
// The no-thanks button under a full gift: shows the "int_win" interstitial
// (not with the developer switch, nor when interstitials show before the
// win), then leaves the win panel once: the gift skin is declined (it comes
// last in later skin choices), the bar empties and the next level starts.
#include "core/ui/ButtonClickHandler.h"
#include "engine/scene/Ref.h"

class GiftPanelController;

class GiftWinRefuseButton : public ButtonClickHandler {
public:
    Engine::Ref<GiftPanelController> _giftPanel;

    // The once-only latch of leaving the win panel.
    bool IsClick() const { return _isClick; }
    void SetIsClick(bool click) { _isClick = click; }

    void ClickHandler() override;
    // Leaves the win panel, once whichever path comes first.
    void OnInterSuccess();

private:
    bool _isClick = false;
};
