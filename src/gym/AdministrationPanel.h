#pragma once
// The rows it initialises on its first frame (set in the scene; each entry a
// component that is an IUpgradePecent) and the mark of an upgrade bought
// since it was last shown: CloseUpdate raises
// LocationEvents.OnCloseAdministratorPanelLocation once for a mark (the
// character's level-up effect), ClosePanel hides the panel and does the same.
// The gym panel PanelLocation::Administration is one; the floor's upgrade
// zones have another, always active, so that their rows work from the start.
#include <vector>

#include "core/settings/MetaConfig.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class AdministrationPanel : public Engine::Behaviour {
public:
    // Set in the scene.
    SettingsAssetRef<Jolvek::MetaConfig> _metaConfig;
    std::vector<Engine::Ref<Engine::Behaviour>> _upgradePanelLists;

    bool IsUpdate() const { return _isUpdate; }
    void UpdateLvl() { _isUpdate = true; }
    void CloseUpdate();
    void ClosePanel();

    void Start() override;
    void OnEnable() override { _isUpdate = false; }

private:
    bool _isUpdate = false;
};
