/*
 * Takes a reward button through one showing: OnEnable resets it and listens to the ad gate,
 * OnClick grants at once or asks for a video, and that video's close either hides the button or
 * reports that nothing was paid. _isSuccsed limits the showing to one grant, and _videoPending
 * marks a video as this button's own.
 */
#include "rewards/AddRewardedButtonBase.h"

#include <utility>

#include "core/saves/Saves.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "services/AdvertisingAdapter.h"

using Modules::Saves::Saves;

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void AddRewardedButtonBase::OnEnable() {
    _isSuccsed = false;
    _videoPending = false;
    _adGate.Clear();
    if (auto* ads = AdvertisingAdapter::Instance()) {
        _adGate += ads->OnRewardedAdClosed.Subscribe([this] { RewardedClosed(); });
        // Such a button can be paid by both this event and the video's callback; Grant ignores
        // whichever comes second.
        if (GrantsOnRewardEvent())
            _adGate += ads->RewardedVideoAdReward.Subscribe([this] {
                if (_videoPending) Grant();
            });
    }
    ShowAmount();
    if (_fx) {
        _fx->SetActive(false);
        // Undoes the move made by PlayFxAndClose in an earlier showing.
        _fx->GetTransform().SetParent(&GetTransform());
    }
}

void AddRewardedButtonBase::OnClick() {
    if (_isSuccsed) return;  // this showing has paid
    if (Saves::ForceRewardedAds().Value() != 0 || _isFirstSession) {
        Grant();
        PlayFxAndClose();
        return;
    }
    auto* ads = AdvertisingAdapter::Instance();
    if (!ads) return;  // no ad gate: no video
    _videoPending = true;
    // The button may be destroyed before the video pays, so the callback checks a reference
    // instead of using this.
    Engine::Ref<AddRewardedButtonBase> self(this);
    ads->ShowRewardedVideo(
        [self] {
            if (self) self->Grant();
        },
        Placement());
}

void AddRewardedButtonBase::Grant() {
    if (_isSuccsed) return;
    AddReward();
    _isSuccsed = true;
}

void AddRewardedButtonBase::RewardedClosed() {
    if (!std::exchange(_videoPending, false)) return;  // another button's video
    if (_isSuccsed)
        PlayFxAndClose();
    else
        OnRewardedClosed.Invoke();
}

void AddRewardedButtonBase::PlayFxAndClose() {
    SetActive(_noThanksText, false);
    if (_fx) {
        _fx->SetActive(true);
        // The burst moves up to the button's parent, since as a child it would be hidden along
        // with the button below.
        _fx->GetTransform().SetParent(GetTransform().Parent());
        if (auto* particles = _fx->GetComponent<Engine::ParticleSystem>()) particles->Play();
    }
    if (!_isFirstSession) {
        SetActive(_continueText, true);
        SetActive(_continueButton, true);
    }
    if (OnRewarded) OnRewarded(_isFirstSession);
    GetGameObject().SetActive(false);
}
