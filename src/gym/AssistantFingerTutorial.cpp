/*
 * Switches its own object on and off according to the saved hire count, the assistant's presence
 * and the player's visits to the hire zone.
 */
#include "gym/AssistantFingerTutorial.h"

#include "core/saves/Saves.h"

using Modules::Saves::Saves;

bool AssistantFingerTutorial::AssistantActive() const {
    const Engine::GameObject* assistant = _assistant.Get();
    return assistant && assistant->ActiveInHierarchy();
}

void AssistantFingerTutorial::Start() {
    if (Saves::BuyAssistance().Value() > 0 || !AssistantActive()) {
        SetFinger(false);
        return;
    }
    // Stays subscribed while the finger is hidden, so a hire made inside the zone is noticed too.
    _buyAssistance = Saves::BuyAssistance().OnChanged.Subscribe([this](int n) { AssistantPurchased(n); });
}

void AssistantFingerTutorial::OnDestroy() {
    _buyAssistance.Unsubscribe();
}

void AssistantFingerTutorial::AssistantPurchased(int) {
    _buyAssistance.Unsubscribe();
    SetFinger(false);
}

void AssistantFingerTutorial::PlayerEneteredBuyZone() {
    SetFinger(false);
}

void AssistantFingerTutorial::PlayerLeftBuyZone() {
    // The count is read afresh, because the player may have hired before leaving.
    if (Saves::BuyAssistance().Value() <= 0 && AssistantActive()) SetFinger(true);
}
