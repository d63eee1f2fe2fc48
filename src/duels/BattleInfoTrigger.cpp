/*
 * Turns entering and leaving the volume into one Show call that drives the battle card and the
 * tutorial hint in opposite directions.
 */
#include "duels/BattleInfoTrigger.h"

#include "core/saves/Saves.h"
#include "duels/BattlePanel.h"
#include "duels/MiniGameZone.h"
#include "engine/scene/GameObject.h"
#include "gym/PlayerMetaController.h"

using Modules::Saves::Saves;

// The search goes up through the parents, so a collider on a child object of the player counts
// too.
void BattleInfoTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.GetGameObject().GetComponentInParent<PlayerMetaController>()) Show(true);
}

void BattleInfoTrigger::OnTriggerExit(Engine::Collider& other) {
    if (other.GetGameObject().GetComponentInParent<PlayerMetaController>()) Show(false);
}

void BattleInfoTrigger::Show(bool show) {
    // At other steps the hint is left as the zone itself set it.
    if (Saves::BuildTutorialMiniGame().Value() == MiniGameZone::STEP_HINT)
        if (MiniGameZone* zone = _miniGameZone.Get()) zone->ShowTutorialHint(!show);
    BattlePanel* panel = _battlePanel.Get();
    if (!panel) return;
    if (show)
        panel->OpenPanel();
    else
        panel->ClosePanel();
}
