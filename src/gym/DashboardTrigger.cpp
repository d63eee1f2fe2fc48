/*
 * Both handlers search upward from the touching object for PlayerMetaController and ignore other
 * bodies; the panel is opened and closed only through LocationEvents, with no state kept here.
 */
#include "gym/DashboardTrigger.h"

#include "engine/scene/GameObject.h"
#include "gym/LocationEvents.h"
#include "gym/PlayerMetaController.h"

void DashboardTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.GetGameObject().GetComponentInParent<PlayerMetaController>())
        LocationEvents::OnOpenPanelLocation.Invoke(PanelLocation::Raiting);
}

void DashboardTrigger::OnTriggerExit(Engine::Collider& other) {
    if (other.GetGameObject().GetComponentInParent<PlayerMetaController>())
        LocationEvents::OnClosePanelLocation.Invoke();
}
