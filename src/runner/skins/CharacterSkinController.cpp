/*
 * Drives a skin change as a chain of stages: CheckQueue starts the front request, RigLoaded swaps
 * the rigs, AnimatorLoaded adds the controller and the DoExtraStepsFinalize task closes the
 * request. The request stays at the front of the queue meanwhile, because later stages read its
 * flags and scale there. Immediate loading calls the next stage directly, asynchronous loading
 * from a callback. Listeners and callbacks may destroy the rig or the character, hence the
 * repeated checks of both.
 */
#include "runner/skins/CharacterSkinController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/Wait.h"
#include "runner/skins/SelectedSkin.h"

namespace {

// A request for an unknown id is traced as started and completed under the id of the skin that
// replaced it; a failure is traced under the requested id.
void TraceSkin(const char* event, const Engine::GameObject& character, const std::string& skinId) {
    Engine::Trace::Write("skin", {{"event", event}, {"object", character.Name()}, {"skin", skinId}});
}

}  // namespace

const std::string& CharacterSkinController::CurrentSkinId() const {
    static const std::string none;
    return _currentSkin ? _currentSkin->SkinId() : none;
}

// While a change is in flight this just appends the request. With both immediate flags the rig and
// the controller are set within this call, and the closing task still waits for a later frame.
void CharacterSkinController::SetSkin(std::string skinId, bool immediateRig, bool immediateAnimator,
                                      float scale, std::function<void()> onComplete) {
    SkinChangeStatus status;
    status.skinId = std::move(skinId);
    status.immediateRig = immediateRig;
    status.immediateAnimator = immediateAnimator;
    status.scale = scale;
    status.onComplete = std::move(onComplete);
    _skinChangeQueue.push_back(std::move(status));
    CheckQueue();
}

void CharacterSkinController::Start() {
    if (!_selectPlayerSkinAutomatically) return;
    SetSkin(SelectedSkin::Current(), _loadRigImmediateOnStart, _loadAnimImmediateOnStart,
            _scalePlayerSkinAutomatically, {});
    // The handler holds a bare this, so OnDestroy must end the subscription before the object
    // goes.
    _selectedSkinSubscription =
        SelectedSkin::OnChanged().Subscribe([this](const std::string& id) { SelectedPlayerSkinChanged(id); });
}

void CharacterSkinController::OnDestroy() {
    _selectedSkinSubscription.Unsubscribe();
}

void CharacterSkinController::SelectedPlayerSkinChanged(const std::string& skinId) {
    if (skinId != CurrentSkinId()) SetSkin(skinId, false, false, _scalePlayerSkinAutomatically, {});
}

// Runs before the first rig is made, so listeners inside a skin's own rig are not collected.
void CharacterSkinController::CollectListeners() {
    if (_listenersCollected) return;
    _listenersCollected = true;
    for (auto* listener : GetGameObject().GetComponentsInChildren<ITriggeredBySkinChange>(true)) {
        _triggeredBySkinChange.emplace_back(listener);
    }
    if (!_rigReferences)
        _rigReferences = GetGameObject().GetComponentInChildren<CharacterRigBonesReference>(true);
}

// Reads the front request, so it must run before that request is popped. A RigScale of 1.2 with a
// request scale of 0.5 gives 0.6.
Engine::Vector3 CharacterSkinController::FinalRigScale() const {
    float scale = _skinChangeQueue.empty() ? 1.0f : _skinChangeQueue.front().scale;
    return _currentSkin ? _currentSkin->RigScale() * scale : Engine::Vector3(scale, scale, scale);
}

void CharacterSkinController::FailRequest(const std::string& skinId, const std::string& why) {
    // skinId may refer into the front request, as it does when CheckQueue calls, so it is used
    // before the pop.
    Engine::Log::Errorf("Skin change to '{}' on '{}' failed: {}", skinId, GetGameObject().Name(), why);
    TraceSkin("failed", GetGameObject(), skinId);
    if (!_skinChangeQueue.empty()) _skinChangeQueue.pop_front();
    CheckQueue();
}

void CharacterSkinController::CheckQueue() {
    // A started front request is in flight and blocks the rest. Otherwise the older waiting ones
    // go: of Police and Witch waiting behind a finished Nurse, Witch is kept.
    if (_skinChangeQueue.empty() || _skinChangeQueue.front().started) return;
    while (_skinChangeQueue.size() > 1) _skinChangeQueue.pop_front();
    SkinChangeStatus& request = _skinChangeQueue.front();
    if (request.skinId == CurrentSkinId()) {
        _skinChangeQueue.pop_front();
        return;
    }
    // Set before any loading, because an immediate load reaches listeners that may call SetSkin
    // again.
    request.started = true;
    const PlayerCharacterSkinSettings* skin = _skins ? _skins->GetSkinSettings(request.skinId) : nullptr;
    if (!skin) {
        FailRequest(request.skinId, _skins ? "the skin catalogue is empty" : "no skin catalogue");
        return;
    }
    // Kept so that RigLoaded can go back to it when the new rig is refused.
    _previousSkin = _currentSkin;
    _currentSkin = skin;
    TraceSkin("started", GetGameObject(), skin->SkinId());
    CollectListeners();
    skin->PreLoadExtraStepsAssets();
    if (request.immediateRig) {
        RigLoaded(skin->InstantiateCharacterRigImmediate(_rigParent.Get()));
        return;
    }
    Engine::Ref<CharacterSkinController> self(this);
    // The captured catalogue keeps the skin alive until the rig arrives.
    auto skins = _skins;
    skin->InstantiateCharacterRig(_rigParent.Get(), [self, skins](Engine::GameObject* rig) {
        if (!self) return;  // the character went while its rig was being made
        self->RigLoaded(rig);
    });
}

void CharacterSkinController::RigLoaded(Engine::GameObject* rig) {
    if (_skinChangeQueue.empty() || !_currentSkin) return;
    const PlayerCharacterSkinSettings& skin = *_currentSkin;
    const std::string skinId = _skinChangeQueue.front().skinId;
    // The new rig is checked while the old one still stands, so a refused rig leaves the character
    // as it was.
    std::string problem = rig ? CharacterRigBonesReference::CheckRig(rig->GetTransform(), skin)
                              : "its rig '" + skin.CharacterRig().Address() + "' could not be instantiated";
    if (!problem.empty()) {
        if (rig) Engine::Object::DestroyImmediate(rig);
        _currentSkin = _rigInstance ? _previousSkin : nullptr;  // what the character still shows
        FailRequest(skinId, "skin '" + skin.SkinId() + "': " + problem);
        return;
    }
    if (Engine::GameObject* old = _rigInstance.Get()) {
        Engine::Object::DestroyImmediate(old);
        _rigInstance = nullptr;
        for (size_t i = 0; i < _triggeredBySkinChange.size(); ++i)
            if (auto* listener = _triggeredBySkinChange[i].Get()) listener->RigDestroyed();
    }
    // Set before the listeners are told, so that a listener destroying the rig empties this
    // reference and the loop below stops telling the rest.
    _rigInstance = rig;
    rig->GetTransform().SetLocalScale(_hideLoadingWithZeroScale ? Engine::Vector3::Zero() : FinalRigScale());
    for (size_t i = 0; i < _triggeredBySkinChange.size(); ++i)
        if (auto* listener = _triggeredBySkinChange[i].Get(); listener && _rigInstance)
            listener->RigChanged(skin, rig->GetTransform());
    if (!_rigInstance) {  // a listener took the rig away
        for (size_t i = 0; i < _triggeredBySkinChange.size(); ++i)
            if (auto* listener = _triggeredBySkinChange[i].Get()) listener->RigDestroyed();
        _currentSkin = nullptr;
        FailRequest(skinId, "skin '" + skin.SkinId() + "': its rig was destroyed while it was set up");
        return;
    }
    // These steps come after RigChanged and before the controller; the others run in
    // DoExtraStepsFinalize.
    if (_rigReferences) skin.DoAdditionalActions(*_rigReferences, false, _animationsSet);
    if (_skinChangeQueue.front().immediateAnimator) {
        AnimatorLoaded(skin.LoadAnimationImmediate(_animationsSet));
        return;
    }
    Engine::Ref<CharacterSkinController> self(this);
    skin.LoadAnimation(_animationsSet, [self](PlayerCharacterSkinSettings::ControllerPtr controller) {
        if (!self) return;
        self->AnimatorLoaded(std::move(controller));
    });
}

void CharacterSkinController::AnimatorLoaded(PlayerCharacterSkinSettings::ControllerPtr controller) {
    if (_skinChangeQueue.empty() || !_currentSkin) return;
    const PlayerCharacterSkinSettings& skin = *_currentSkin;
    Engine::GameObject* rig = _rigInstance.Get();
    if (!controller || !rig) {
        const std::string skinId = _skinChangeQueue.front().skinId;
        std::string why = !rig ? "its rig was destroyed while loading"
                               : "its animation controller '" + skin.ControllerAddress(_animationsSet) +
                                     "' could not be loaded";
        _currentSkin = nullptr;
        FailRequest(skinId, "skin '" + skin.SkinId() + "': " + why);
        return;
    }
    auto* animator = rig->GetComponent<Engine::Animator>();
    if (!animator) animator = &rig->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    for (size_t i = 0; i < _triggeredBySkinChange.size(); ++i)
        if (auto* listener = _triggeredBySkinChange[i].Get(); listener && _rigInstance)
            listener->AnimatorChanged(skin, *animator);
    DoExtraStepsFinalize(Engine::Ref<CharacterSkinController>(this), _skins, &skin, _rigInstance);
}

// The parameters are taken by value and live in the task's frame, so self can be tested even after
// the controller is gone.
Engine::Task<void> CharacterSkinController::DoExtraStepsFinalize(
    Engine::Ref<CharacterSkinController> self, std::shared_ptr<const PlayerCharactersAllSkinsSettings> skins,
    const PlayerCharacterSkinSettings* skin, Engine::Ref<Engine::GameObject> rig) {
    (void)skins;  // keeps the skin alive while the task runs
    if (self && rig && self->_rigReferences)
        skin->DoAdditionalActions(*self->_rigReferences, true, self->_animationsSet);
    // This wait comes even when no step is running, which keeps the callback out of the SetSkin
    // call.
    co_await Engine::NextFrame();
    while (skin->ExtraStepsRunning()) co_await Engine::NextFrame();
    if (!self) co_return;
    if (!rig) {
        if (!self->_skinChangeQueue.empty()) self->_skinChangeQueue.pop_front();
        co_return;
    }
    if (self->_hideLoadingWithZeroScale) rig->GetTransform().SetLocalScale(self->FinalRigScale());
    for (size_t i = 0; self && i < self->_triggeredBySkinChange.size(); ++i)
        if (auto* listener = self->_triggeredBySkinChange[i].Get()) listener->SkinChanged();
    if (!self) co_return;
    std::function<void()> onComplete;
    // The callback is copied out because it may destroy the controller and the queue with it. The
    // request stays at the front meanwhile, so a SetSkin from the callback waits for the
    // CheckQueue below.
    if (!self->_skinChangeQueue.empty()) onComplete = self->_skinChangeQueue.front().onComplete;
    TraceSkin("completed", self->GetGameObject(), skin->SkinId());
    if (onComplete) onComplete();
    if (!self) co_return;
    if (!self->_skinChangeQueue.empty()) self->_skinChangeQueue.pop_front();
    if (self) self->CheckQueue();
}
