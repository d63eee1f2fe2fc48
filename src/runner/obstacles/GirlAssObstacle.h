#pragma once
// A rival standing on the track whose rig is part of its template: it fights
// the character's butt with its own (GirlAssFight), through its own trigger or
// a GirlTrigger below it. On its first frame it takes the animator and the
// body-size controller from its own object and grows to `_assSize`; it may put
// on one of its hair variants and one of its body looks, chosen uniformly, and
// start its idle dance at a random phase so that rivals dance out of step.
#include <memory>
#include <vector>

#include "engine/anim/Material.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "runner/AssGrow2.h"
#include "runner/obstacles/GirlAssFight.h"

class GirlAssObstacle : public GirlAssFight {
public:
    // The idle dance the cross-fade starts.
    static constexpr const char* DANCE_STATE = "Jolvo_SexyDance";

    void SetSkinnedMeshRenderer(Engine::SkinnedMeshRenderer* renderer) { _skinnedMeshRenderer = renderer; }
    void SetSkinList(std::vector<std::shared_ptr<Engine::Material>> looks) { _skinList = std::move(looks); }
    void SetHairList(std::vector<Engine::GameObject*> hairs);
    void SetIsRandomHair(bool value) { _isRandomHair = value; }
    void SetIsRandomBody(bool value) { _isRandomBody = value; }
    void SetIsCrossFadeAnim(bool value) { _isCrossFadeAnim = value; }
    Engine::Animator* GetAnimator() const { return _animator.Get(); }

    void Start() override;

protected:
    Engine::Animator* FightAnimator() const override { return _animator.Get(); }
    bool MirroredTriggers() const override { return false; }

private:
    Engine::Ref<Engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    std::vector<std::shared_ptr<Engine::Material>> _skinList;
    std::vector<Engine::Ref<Engine::GameObject>> _hairList;
    bool _isRandomHair = false;
    bool _isRandomBody = false;
    bool _isCrossFadeAnim = false;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<AssGrow2> _assGrow2;
};
