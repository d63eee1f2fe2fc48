#include "rewards/GiftPanelController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/saves/Saves.h"
#include "engine/scene/GameObject.h"

using Modules::Saves::Saves;

void GiftPanelController::UpdateProgressGift() {
    if (!_hasGiftSkin) {
        OnInitFullItem.Invoke();
        return;
    }
    SetFill(Saves::GiftProgress().Value());
}

void GiftPanelController::SetFill(float value) {
    _shown = value;
    if (_fill) _fill->SetFillAmount(value / 100.0f);
    if (_percent) _percent->SetText(std::to_string(int(std::lround(value))) + "%");
}

void GiftPanelController::PlayAnimationGift() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    float next = std::clamp(Saves::GiftProgress().Value() + _step, 0.0f, 100.0f);
    Saves::GiftProgress().SetValue(next);
    SetFill(next);
    if (next <= 99.0f)
        OnGiftProgressNotComplete.Invoke();
    else
        Saves::GiftFirstComplete().SetValue(1);
}
