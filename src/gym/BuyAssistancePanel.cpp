/*
 * Opens and closes the panel through animator triggers and remembers the last state asked for, so
 * that a repeated call sets no second trigger. A scene reference that is not set just skips its
 * own step.
 */
#include "gym/BuyAssistancePanel.h"

#include "core/saves/Saves.h"
#include "rewards/RewardedAdsAbilityControl.h"

using Modules::Saves::Saves;

void BuyAssistancePanel::SetTrigger(const char* trigger) {
    if (Engine::Animator* animator = _assistanceAnimator.Get()) animator->SetTrigger(trigger);
}

void BuyAssistancePanel::SetRewardedControl(bool enabled) {
    if (RewardedAdsAbilityControl* control = _rewardedAdsAbilityControl.Get()) control->SetEnabled(enabled);
}

void BuyAssistancePanel::OpenPanel() {
    if (curretnState != STATE_SHOW) SetTrigger(STATE_SHOW);
    curretnState = STATE_SHOW;
    if (Saves::BuyAssistance().Value() > 0) SetRewardedControl(true);
}

void BuyAssistancePanel::ClosePanel() {
    if (curretnState != STATE_HIDE) SetTrigger(STATE_HIDE);
    curretnState = STATE_HIDE;
    // Switched off on each close, whatever the hire count and even if the panel is already hidden.
    SetRewardedControl(false);
}

void BuyAssistancePanel::SetTime(const std::string& text) {
    if (Engine::Text* label = _textTime.Get()) label->SetText(text);
}
