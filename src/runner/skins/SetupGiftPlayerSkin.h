#pragma once
// Set-up of the gift preview: the rig is placed in the screen's frame and kept
// invisible while the skin loads; once the skin is complete every skinned
// renderer of the preview (inactive ones included) is put on the gift layer,
// painted with the fill shader when asked, and shown, and one frame later the
// rig's scale is multiplied by `_localScaleMultiplier`. With `_rotate` the rig
// spins about its up axis once its animator is known.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "runner/AssGrow2.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/ITriggeredBySkinChange.h"

class SetupGiftPlayerSkin : public Engine::Behaviour, public ITriggeredBySkinChange {
public:
    void RigDestroyed() override {}
    void RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform& rig) override;
    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, Engine::Animator& animator) override;
    void SkinChanged() override;
    void Update() override;

    // Sets "_Blend" on every material of the renderers gathered at the last RigChanged.
    void SetBlendMaterial(float valueBlend);
    Engine::Animator* Animator() const { return _animator.Get(); }
    const std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>>& Renderers() const { return _renderers; }

    Engine::Ref<CharacterRigBonesReference> _rigRefs;
    int _giftLayer = 0;
    bool _rotate = false;
    float _rotationSpeed = 0.0f;  // degrees per second
    Engine::Ref<AssGrow2> _assGrow2;
    float _assSize = 0.0f;
    bool _applyShader = false;
    std::string _shader;
    float _outlineWidth = 0.0f;
    Engine::Color _outlineColor;
    Engine::Color _notFilled;
    Engine::Color _notFilledOutline;
    float _blendMax = 0.0f;
    float _blendMin = 0.0f;
    Engine::Vector3 _localPosition;
    Engine::Vector3 _localEuler;
    float _localScaleMultiplier = 1.0f;

private:
    static Engine::Task<void> ScaleNextFrame(Engine::Ref<CharacterRigBonesReference> rigRefs,
                                             float multiplier);

    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> _renderers;
    Engine::Ref<Engine::Animator> _animator;
};
