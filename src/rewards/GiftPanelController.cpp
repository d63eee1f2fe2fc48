#include "rewards/GiftPanelController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "engine/scene/GameObject.h"

using Modules::Saves::Saves;

void GiftPanelController::OnEnable() {
    _giftProgress = 0.0f;
    if (auto* manager = JolvoManager::GameSettingsManager::Instance())
        if (const GameSettings* settings = manager->GameSettings())
            _giftProgress = Saves::GiftFirstComplete().Value() == 1 ? settings->GiftProgressDelta()
                                                                    : settings->GiftProgressDeltaFirst();
}

void GiftPanelController::UpdateProgressGift() {
    if (!_hasGiftSkin) {
        OnInitFullItem.Invoke();
        return;
    }
    _lastValueGift = Saves::GiftProgress().Value();
    SetFill(_lastValueGift);
}

bool GiftPanelController::CheckGiftopen() const {
    return Saves::GiftProgress().Value() + _giftProgress >= GIFT_COMPLETE;
}

void GiftPanelController::SetFill(float value) {
    _shown = value;
    if (_fill) _fill->SetFillAmount(value / 100.0f);
    if (_percent) _percent->SetText(std::to_string(int(std::trunc(value))) + "%");
}

void GiftPanelController::PlayAnimationGift() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    float next = std::clamp(Saves::GiftProgress().Value() + _giftProgress, 0.0f, GIFT_COMPLETE);
    Saves::GiftProgress().SetValue(next);
    if (_lastValueGift >= GIFT_COMPLETE) return;  // a full bar was already offered
    SetFill(next);
    ShowButtons();
}

void GiftPanelController::ShowButtons() {
    if (Saves::GiftProgress().Value() > 99.0f)
        Saves::GiftFirstComplete().SetValue(1);
    else
        OnGiftProgressNotComplete.Invoke();
}
