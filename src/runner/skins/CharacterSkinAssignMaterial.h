#pragma once
// Extra step: gives a rig renderer a material loaded by address. The material
// is loaded once per step (the preload starts it when a change starts) and
// reused by later loads of the skin; the step runs until the renderer has it.
// A material that cannot be loaded is logged and the renderer keeps its own.
#include <memory>
#include <string>

#include "engine/assets/AssetReference.h"
#include "runner/skins/CharacterSkinDoAdditionalAction.h"
#include "runner/skins/SkinMaterialLoader.h"

class CharacterSkinAssignMaterial : public CharacterSkinDoAdditionalAction {
public:
    bool AfterAnimator() const override { return false; }
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
    void LoadRequiredAssets() override;
    bool Running() const override { return *_running; }
    void DeclareFields(Engine::SettingsFields& f) override {
        ENGINE_SETTINGS_FIELD(f, _rendererName);
        ENGINE_SETTINGS_FIELD(f, _material);
    }

    std::string _rendererName;
    Engine::AssetReference _material;

private:
    SkinMaterialLoader _materialLoaded;
    std::shared_ptr<bool> _running = std::make_shared<bool>(false);
};
