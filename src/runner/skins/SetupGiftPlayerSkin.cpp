/*
 * Prepares the gift preview in the steps of a skin change: RigChanged places the rig and hides its
 * renderers, AnimatorChanged sets the body size, and SkinChanged paints the renderers and shows
 * them. `_renderers` carries the list from the first step to the last, and SetBlendMaterial works
 * on the same list. Update turns the rig once the animator is known.
 */
#include "runner/skins/SetupGiftPlayerSkin.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"

void SetupGiftPlayerSkin::RigChanged(const PlayerCharacterSkinSettings&, Engine::Transform& rig) {
    rig.SetLocalPosition(_localPosition);
    rig.SetLocalEulerAngles(_localEuler);
    _renderers.clear();
    for (auto* renderer : GetGameObject().GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
        renderer->SetEnabled(false);
        _renderers.emplace_back(renderer);
    }
}

void SetupGiftPlayerSkin::AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator& animator) {
    _animator = &animator;
    if (_assGrow2) _assGrow2->Switch(_assSize, StateAssGrow::None);
}

void SetupGiftPlayerSkin::SkinChanged() {
    for (auto& renderer : _renderers) {
        if (!renderer) continue;
        // Disabled again in case something enabled it since RigChanged, so it appears only with
        // its layer and materials set.
        renderer->SetEnabled(false);
        renderer->GetGameObject().SetLayer(_giftLayer);
        if (_applyShader) {
            for (auto& material : renderer->Materials()) {
                if (!material) continue;
                material->SetShaderName(_shader);
                material->SetFloat("_OutlineWidth", _outlineWidth);
                material->SetColor("_OutlineColor", _outlineColor);
                material->SetColor("_NotFilled", _notFilled);
                material->SetColor("_NotFilledOutline", _notFilledOutline);
                material->SetFloat("_BlendMax", _blendMax);
                material->SetFloat("_BlendMin", _blendMin);
            }
        }
        renderer->SetEnabled(true);
    }
    ScaleNextFrame(_rigRefs, _localScaleMultiplier);
}

// Static, with its arguments taken by value, so the coroutine does not touch this component when
// it resumes a frame later. The multiplier applies to the scale found then: 2 with a multiplier of
// 0.5 becomes 1.
Engine::Task<void> SetupGiftPlayerSkin::ScaleNextFrame(Engine::Ref<CharacterRigBonesReference> rigRefs,
                                                       float multiplier) {
    co_await Engine::NextFrame();
    Engine::Transform* rig = rigRefs ? rigRefs->GetRigTransform() : nullptr;
    if (rig) rig->SetLocalScale(rig->LocalScale() * multiplier);
}

void SetupGiftPlayerSkin::Update() {
    if (!_rotate || !_animator || !_rigRefs) return;
    Engine::Transform* rig = _rigRefs->GetRigTransform();
    if (!rig) return;
    Engine::Vector3 euler = rig->LocalEulerAngles();
    // Scaled by the frame time to turn evenly at any frame rate: 90 degrees per second over 0.02 s
    // adds 1.8 degrees.
    euler.y += _rotationSpeed * Engine::Time::DeltaTime();
    rig->SetLocalEulerAngles(euler);
}

void SetupGiftPlayerSkin::SetBlendMaterial(float valueBlend) {
    for (auto& renderer : _renderers)
        if (renderer)
            for (auto& material : renderer->Materials())
                if (material) material->SetFloat("_Blend", valueBlend);
}
