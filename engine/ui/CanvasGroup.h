#pragma once
// Alpha, interactability and ray-cast blocking for everything below an object.
// Groups nest: a child group multiplies the alpha and can only take away
// interactability or blocking, unless it ignores its parent groups.
//
// A group that does not block ray casts lets pointers through to what lies
// behind; a group that blocks but is not interactable takes the pointer and
// its buttons do nothing.
#include "engine/math/Mathf.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/IAlphaTweenTarget.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Behaviour, public IAlphaTweenTarget {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = Mathf::Clamp01(a); }
    float TweenAlpha() const override { return Alpha(); }
    void SetTweenAlpha(float a) override { SetAlpha(a); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

    // What the live groups on the object and above it allow.
    static bool AllowsInteraction(const GameObject& go);
    static bool AllowsRaycasts(const GameObject& go);
    static float EffectiveAlpha(const GameObject& go);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
