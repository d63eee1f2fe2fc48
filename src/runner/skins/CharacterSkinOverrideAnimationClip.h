#pragma once
// Extra step: replaces clips of the character's animation controller for its
// animation set. The animator's controller is wrapped in an override
// controller; for each clip of the controller, in its order, the first entry
// for the set that names it has its replacement loaded by address; all
// replacements apply at once when the last has loaded. No entry for the set
// leaves the controller untouched; a replacement that cannot be loaded is
// logged and its clip stays.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "runner/skins/CharacterSkinDoAdditionalAction.h"
#include "runner/skins/ClipOverrideInfo.h"

class CharacterSkinOverrideAnimationClip : public CharacterSkinDoAdditionalAction {
public:
    bool AfterAnimator() const override { return true; }
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
    void LoadRequiredAssets() override {}
    bool Running() const override { return *_running; }
    void DeclareFields(Engine::SettingsFields& f) override { ENGINE_SETTINGS_FIELD(f, _clipOverrides); }

    std::vector<ClipOverrideInfo> _clipOverrides;

private:
    static Engine::Task<void> Override(std::vector<ClipOverrideInfo> selected,
                                       Engine::Ref<Engine::Animator> animator, std::shared_ptr<bool> running,
                                       std::function<void(std::string_view)> onFailed);

    std::shared_ptr<bool> _running = std::make_shared<bool>(false);
};
