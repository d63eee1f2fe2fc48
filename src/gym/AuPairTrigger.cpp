/*
 * Turns the player's entry into and exit from a trigger zone into calls on the hire panel and the
 * finger hint. The two handlers mirror each other and keep no state of their own; either target
 * may be unset.
 */
#include "gym/AuPairTrigger.h"

#include "engine/scene/GameObject.h"
#include "gym/AssistantFingerTutorial.h"
#include "gym/BuyAssistancePanel.h"
#include "gym/PlayerMetaController.h"

void AuPairTrigger::OnTriggerEnter(Engine::Collider& other) {
    // Other bodies, the assistant's own included, must not open the panel, so the player component
    // is looked for on the collider's object and its parents.
    if (!other.GetGameObject().GetComponentInParent<PlayerMetaController>()) return;
    if (BuyAssistancePanel* panel = _asistancecPanel.Get()) {
        panel->OpenPanel();
        panel->SetCurretnState(BuyAssistancePanel::STATE_SHOW);
    }
    if (AssistantFingerTutorial* finger = _hireFingerTutorial.Get()) finger->PlayerEneteredBuyZone();
}

void AuPairTrigger::OnTriggerExit(Engine::Collider& other) {
    if (!other.GetGameObject().GetComponentInParent<PlayerMetaController>()) return;
    if (BuyAssistancePanel* panel = _asistancecPanel.Get()) {
        panel->ClosePanel();
        panel->SetCurretnState(BuyAssistancePanel::STATE_HIDE);
    }
    if (AssistantFingerTutorial* finger = _hireFingerTutorial.Get()) finger->PlayerLeftBuyZone();
}
