#pragma once
// A listener of a character's skin changes. The character's
// CharacterSkinController tells every listener on its object and below, in
// hierarchy order (depth first, parent before children).
namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

class PlayerCharacterSkinSettings;

class ITriggeredBySkinChange {
public:
    virtual ~ITriggeredBySkinChange() = default;
    // After the previous rig has been destroyed (not on a character's first load).
    virtual void RigDestroyed() = 0;
    // After the new rig is in place and scaled.
    virtual void RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform& rig) = 0;
    // After the rig's animator has its controller.
    virtual void AnimatorChanged(const PlayerCharacterSkinSettings& skin, Engine::Animator& animator) = 0;
    // At the end, after all extra steps have finished.
    virtual void SkinChanged() = 0;
};
