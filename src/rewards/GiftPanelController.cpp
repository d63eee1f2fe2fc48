/*
 * Carries the gift from choosing a skin to offering it. UpdateProgressGift picks the skin and
 * draws the saved progress; PlayAnimationGift then saves the increased progress and animates from
 * the old value, so it needs the former call to have recorded that value. When the fill ends,
 * ShowButtons either offers the gift or reports that the bar is not full yet. The panel reports
 * back through its events, and the progress, the chosen skin and the pose index live in the saves.
 */
#include "rewards/GiftPanelController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/Wait.h"
#include "rewards/GiftWinRefuseButton.h"
#include "rewards/GiveawaySkin.h"
#include "rewards/OpenGiftButton.h"

using Modules::Saves::Saves;

namespace {

const Modules::Store::StorePageSettings* Catalogue() {
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    return manager ? manager->StorePageSettings() : nullptr;
}

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void GiftPanelController::Awake() {
    // Takes one draw from the shared generator as a seed; later picks use the panel's own
    // generator and leave the shared one alone.
    _rnd.InitState(Engine::Random::Shared().NextUInt());
}

void GiftPanelController::OnEnable() {
    _giftProgress = 0.0f;
    // The first gift has its own step size, used until ShowButtons records a first full bar.
    // Without a manager or settings the step stays 0 and the bar does not grow.
    if (auto* manager = JolvoManager::GameSettingsManager::Instance())
        if (const GameSettings* settings = manager->GameSettings())
            _giftProgress = Saves::GiftFirstComplete().Value() == 1 ? settings->GiftProgressDelta()
                                                                    : settings->GiftProgressDeltaFirst();
}

void GiftPanelController::OnDestroy() {
    // The callback captures this panel, so it must not outlive it.
    _openAfterGift.Unsubscribe();
}

void GiftPanelController::UpdateProgressGift() {
    FindSkinStore();
    UpdateFillGift();
}

void GiftPanelController::LoadGiftCharacters(const std::string& id) {
    if (_playerGiftSkin) _playerGiftSkin->SetSkin(id, false, false, _scaleSkin, nullptr);
    if (_playerGiftSkinQuestion)
        _playerGiftSkinQuestion->SetSkin(id, true, true, _scaleSkinQuestion, nullptr);
}

void GiftPanelController::FindSkinStore() {
    const auto* catalogue = Catalogue();
    _skin = catalogue ? GiveawaySkin::Find(*catalogue, Saves::GiftSkinId().Value()) : nullptr;
    const int roll = _rnd.Range(0, 101);
    // A gift already being filled is kept while its skin is locked, so the silhouette stays the
    // same from win to win. Once the skin is unlocked a new one is drawn.
    if (_skin && Saves::StoreItem(*_skin).IsLocked()) {
        LoadGiftCharacters(_skin->Id());
        return;
    }
    _skin = catalogue ? GiveawaySkin::Weighted(*catalogue, _rnd, roll) : nullptr;
    if (!_skin) {
        // Every giveaway skin is unlocked: the win panel shows its coin button instead.
        if (catalogue) _skin = GiveawaySkin::FirstInRandomOrder(*catalogue, _rnd, nullptr);
        // A missing catalogue ends up here too. The fallback skin is only for show and is not
        // saved as the gift.
        OnInitFullItem.Invoke();
        if (_skin) LoadGiftCharacters(_skin->Id());
        Engine::Trace::Write("gift", {{"event", "none"}});
        GetGameObject().SetActive(false);
        SetActive(_progressPanel, false);
        return;
    }
    LoadGiftCharacters(_skin->Id());
    // Saved so that the next search finds this skin again instead of drawing another.
    Saves::GiftSkinId().SetValue(_skin->Id());
    Engine::Trace::Write("gift", {{"event", "skin"}, {"skin", _skin->Id()}});
}

void GiftPanelController::ShowOpenButton(bool show) {
    if (_openGiftButton) _openGiftButton->GetGameObject().SetActive(show);
    SetActive(_giftAdsButton, show);
}

void GiftPanelController::UpdateFillGift() {
    const float progress = Saves::GiftProgress().Value();
    // Remembered as the start of the fill, since PlayAnimationGift overwrites the saved value
    // before animating.
    _lastValueGift = progress;
    // FindSkinStore may just have deactivated this object and hidden the progress panel; without
    // the check the panel would come back.
    if (GetGameObject().ActiveInHierarchy()) SetActive(_progressPanel, true);
    if (_openGiftButton) {
        if (progress >= GIFT_COMPLETE) {
            if (_animatorGift) _animatorGift->SetTrigger("Open_Pose");
            SetActive(_progressPanel, false);
            SetActive(_rewaredImage, false);
        }
        ShowOpenButton(progress >= GIFT_COMPLETE);
    }
    SetFill(progress);
    if (_openGiftButton) {
        _openGiftButton->SetRewardedCoinsForButton(_giftCoins);
        _openGiftButton->SetAnimatorGift(_animatorGift);
        // Subscribes once, however often the bar is refreshed; a second subscription would raise
        // OnGiftProgressComplete twice for one opening.
        if (!_openAfterGift)
            _openAfterGift =
                _openGiftButton->OpenAfterGift.Subscribe([this] { OnGiftProgressComplete.Invoke(); });
    }
}

// Looks one step ahead of the saved value: with 70 saved and a step of 30 it is true. After
// PlayAnimationGift has saved its step, it looks a further step ahead.
bool GiftPanelController::CheckGiftopen() const {
    return Saves::GiftProgress().Value() + _giftProgress >= GIFT_COMPLETE;
}

bool GiftPanelController::IsExit() const {
    // With a refuse button the latch lives there, so leaving by either route blocks the other;
    // ExitGame makes the same choice.
    return _giftWinRefuseButton ? _giftWinRefuseButton->IsClick() : _exit;
}

void GiftPanelController::ExitGame() {
    if (_giftWinRefuseButton)
        _giftWinRefuseButton->SetIsClick(true);
    else
        _exit = true;
}

void GiftPanelController::SetFill(float value) {
    _shown = value;
    // The bar and the silhouette take a fraction, the label whole percents cut off downwards: 42.7
    // gives a fill of 0.427 and "42%".
    const float amount = value / 100.0f;
    if (_giftFill) _giftFill->SetFillAmount(amount);
    if (_textGift) _textGift->SetText(std::to_string(int(std::trunc(amount * 100.0f))) + "%");
    if (_playerGiftSetupQuestion) _playerGiftSetupQuestion->SetBlendMaterial(amount);
}

void GiftPanelController::PlayAnimationGift() {
    // An inactive panel, as when no locked skin is left, neither animates nor saves any progress.
    if (!GetGameObject().ActiveInHierarchy()) return;
    const float next = std::clamp(Saves::GiftProgress().Value() + _giftProgress, 0.0f, GIFT_COMPLETE);
    // Saved before the animation, so an interrupted fill does not lose the step. The clamp stops
    // at full: 90 plus a step of 25 gives 100, and the excess is dropped.
    Saves::GiftProgress().SetValue(next);
    if (_lastValueGift >= GIFT_COMPLETE) return;  // a full bar was already offered
    Engine::Trace::Write("gift", {{"event", "fill"}, {"from", _lastValueGift}, {"to", next}});
    _fillRoutine.Stop();
    if (_playerGiftSetupQuestion) _playerGiftSetupQuestion->SetBlendMaterial(0.0f);
    _fillRoutine = StartCoroutine(Fill(_lastValueGift, next));
}

// Holds the old value for _delay, moves along the curve for _duration, then holds the new value
// for _delay: about 1.4 s with the defaults. On the linear curve a fill from 40 to 60 shows 50
// halfway.
Engine::Routine GiftPanelController::Fill(float from, float to) {
    float elapsed = 0.0f;
    while (elapsed < _delay) {
        SetFill(from);
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    elapsed = 0.0f;
    while (elapsed < _duration) {
        SetFill(from + _fillCurve.Evaluate(elapsed / _duration) * (to - from));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop stops before it draws the curve's end, so the end is set here. A _duration of 0
    // skips the loop, and with it the division, and jumps straight to this value.
    SetFill(from + _fillCurve.Evaluate(1.0f) * (to - from));
    co_await Engine::WaitForSeconds(_delay);
    // Cleared before the buttons appear, so that listeners called from ShowButtons no longer see a
    // fill in progress.
    _fillRoutine = {};
    ShowButtons();
}

void GiftPanelController::ShowButtons() {
    if (Saves::GiftProgress().Value() > 99.0f) {
        // From the next enabling on, OnEnable takes the regular step instead of the first one.
        Saves::GiftFirstComplete().SetValue(1);
        if (_animatorGift) _animatorGift->SetTrigger("Open");
        Engine::Trace::Write("gift", {{"event", "full"}, {"skin", _skin ? _skin->Id() : std::string()}});
        ShowOpenButton(true);
    } else {
        Engine::Trace::Write("gift", {{"event", "filled"}, {"progress", Saves::GiftProgress().Value()}});
        OnGiftProgressNotComplete.Invoke();
    }
}

void GiftPanelController::OpenSkin() {
    StartCoroutine(RevealPose());
}

Engine::Routine GiftPanelController::RevealPose() {
    // The wait holds its own reference, and ends if the setup is missing or destroyed as well as
    // when its animator appears. In the missing case no pose plays and OnGiftProgressFillComplete
    // is not raised.
    Engine::Ref<SetupGiftPlayerSkin> setup = _playerGiftSetup;
    co_await Engine::WaitUntil([setup] { return !setup || setup->Animator(); });
    if (!setup) co_return;
    // The poses take turns across gifts: with _maxAnimations at 3 the ids run 0, 1, 2 and then 0
    // again. The check comes before use, so a saved index beyond a lowered maximum also returns to
    // 0.
    if (Saves::SkinWin().Value() >= _maxAnimations) Saves::SkinWin().SetValue(0);
    Engine::Animator* animator = setup->Animator();
    // Set before the trigger, so the id is in place when the animator acts on "Play".
    animator->SetInteger("ID", Saves::SkinWin().Value());
    animator->SetTrigger("Play");
    Saves::SkinWin().Add(1);
    OnGiftProgressFillComplete.Invoke();
}

void GiftPanelController::Hide() {
    SetActive(_rewaredImage, false);
    SetActive(_progressPanel, false);
}
