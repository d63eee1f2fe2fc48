#pragma once
// Extra step: gives a rig renderer a whole material array loaded by address
// (each material in the slot of its address). Loaded once per step and reused;
// the step runs until the renderer has them. An empty list, or a material that
// cannot be loaded, is logged and the renderer keeps its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "runner/skins/CharacterSkinDoAdditionalAction.h"
#include "runner/skins/SkinMaterialLoader.h"

class CharacterSkinAssignMaterials : public CharacterSkinDoAdditionalAction {
public:
    bool AfterAnimator() const override { return false; }
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
    void LoadRequiredAssets() override { _materialsLoaded.Load(Addresses(), FailureLog()); }
    bool Running() const override { return *_running; }
    void DeclareFields(Engine::SettingsFields& f) override {
        ENGINE_SETTINGS_FIELD(f, _rendererName);
        ENGINE_SETTINGS_FIELD(f, _materials);
    }

    std::string _rendererName;
    std::vector<Engine::AssetReference> _materials;

private:
    std::vector<std::string> Addresses() const;
    SkinMaterialLoader _materialsLoaded;
    std::shared_ptr<bool> _running = std::make_shared<bool>(false);
};
