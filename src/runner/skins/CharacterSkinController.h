#pragma once
// Loads skins by id into a character. One change is in flight at a time; of
// the requests that arrive meanwhile only the newest survives; a request for
// the skin already current is dropped without its callback. A change
// instantiates the skin's rig under the rig parent, gives it the animation
// controller of the character's animation set, runs the skin's extra steps and
// tells every ITriggeredBySkinChange of the character (its object and below,
// inactive ones included, in hierarchy order, collected at the first change)
// RigDestroyed, RigChanged, AnimatorChanged and finally SkinChanged, after
// which the request's callback runs. A change never completes inside the
// SetSkin call that started it.
//
// Failures end the request without its callback (an error naming the skin is
// logged) and the next waiting request goes on: no skin in the catalogue, a rig
// that cannot be instantiated or breaks the rig rules (CharacterRigBonesReference::
// CheckRig; the previous rig and skin then stay), or an animation controller
// that cannot be loaded (the new rig stays without a controller and the
// current skin becomes none, so asking for it again retries).
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "runner/skins/AnimationsSet.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/ITriggeredBySkinChange.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "runner/skins/SkinChangeStatus.h"

class CharacterSkinController : public Engine::Behaviour {
public:
    // The SkinId of the skin being loaded or last loaded ("" when none).
    const std::string& CurrentSkinId() const;
    const PlayerCharacterSkinSettings* CurrentSkin() const { return _currentSkin; }
    Engine::GameObject* RigInstance() const { return _rigInstance.Get(); }
    // Requests in the queue, the one in flight included.
    std::size_t QueueLength() const { return _skinChangeQueue.size(); }

    void SetSkin(std::string skinId, bool immediateRig, bool immediateAnimator, float scale,
                 std::function<void()> onComplete);

    // Set up in the character's template.
    void SetRigParent(Engine::Transform* parent) { _rigParent = parent; }
    void SetSkins(std::shared_ptr<const PlayerCharactersAllSkinsSettings> skins) {
        _skins = std::move(skins);
    }
    void SetRigReferences(CharacterRigBonesReference* references) { _rigReferences = references; }
    AnimationsSet GetAnimationsSet() const { return _animationsSet; }
    void SetAnimationsSet(AnimationsSet set) { _animationsSet = set; }
    void SetHideLoadingWithZeroScale(bool v) { _hideLoadingWithZeroScale = v; }
    void SetSelectPlayerSkinAutomatically(bool v) { _selectPlayerSkinAutomatically = v; }
    void SetLoadRigImmediateOnStart(bool v) { _loadRigImmediateOnStart = v; }
    void SetLoadAnimImmediateOnStart(bool v) { _loadAnimImmediateOnStart = v; }
    void SetScalePlayerSkinAutomatically(float v) { _scalePlayerSkinAutomatically = v; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CheckQueue();
    void RigLoaded(Engine::GameObject* rig);
    void AnimatorLoaded(PlayerCharacterSkinSettings::ControllerPtr controller);
    static Engine::Task<void> DoExtraStepsFinalize(
        Engine::Ref<CharacterSkinController> self,
        std::shared_ptr<const PlayerCharactersAllSkinsSettings> skins,
        const PlayerCharacterSkinSettings* skin, Engine::Ref<Engine::GameObject> rig);
    void SelectedPlayerSkinChanged(const std::string& skinId);
    // Ends the front request without its callback and goes on with the next.
    void FailRequest(const std::string& skinId, const std::string& why);
    void CollectListeners();
    Engine::Vector3 FinalRigScale() const;

    Engine::Ref<Engine::Transform> _rigParent;
    std::shared_ptr<const PlayerCharactersAllSkinsSettings> _skins;
    Engine::Ref<CharacterRigBonesReference> _rigReferences;
    AnimationsSet _animationsSet = AnimationsSet::Action;
    bool _hideLoadingWithZeroScale = false;
    bool _selectPlayerSkinAutomatically = true;
    bool _loadRigImmediateOnStart = false;
    bool _loadAnimImmediateOnStart = false;
    float _scalePlayerSkinAutomatically = 1.0f;
    bool _listenersCollected = false;
    std::vector<Engine::Ref<ITriggeredBySkinChange>> _triggeredBySkinChange;
    const PlayerCharacterSkinSettings* _currentSkin = nullptr;
    const PlayerCharacterSkinSettings* _previousSkin = nullptr;
    Engine::Ref<Engine::GameObject> _rigInstance;
    std::deque<SkinChangeStatus> _skinChangeQueue;
    Engine::Subscription _selectedSkinSubscription;
};
