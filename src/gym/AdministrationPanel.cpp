/*
 * Hands the settings and itself to the upgrade rows, then reports a marked upgrade when the panel
 * closes.
 */
#include "gym/AdministrationPanel.h"

#include "engine/scene/GameObject.h"
#include "gym/IUpgradePecent.h"
#include "gym/LocationEvents.h"

void AdministrationPanel::Start() {
    const Jolvek::MetaConfig* loaded = _metaConfig.Get();
    // Falls back to default settings, so the rows are initialised even when the asset is absent.
    const Jolvek::MetaConfig config = loaded ? *loaded : Jolvek::MetaConfig{};
    for (const auto& row : _upgradePanelLists)
        if (auto* upgrade = dynamic_cast<IUpgradePecent*>(row.Get())) upgrade->Init(config, *this);
}

void AdministrationPanel::CloseUpdate() {
    if (!_isUpdate) return;
    // Cleared before the event, so a listener that calls CloseUpdate again does not raise it
    // twice.
    _isUpdate = false;
    LocationEvents::OnCloseAdministratorPanelLocation.Invoke();
}

void AdministrationPanel::ClosePanel() {
    GetGameObject().SetActive(false);
    CloseUpdate();
}
