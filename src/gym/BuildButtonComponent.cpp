/*
 * Drives a build button that sells one entry for currency or for rewarded videos. Balance changes
 * pass through HardCurrency_OnChanged to ToChekedBuy, which picks the paid or the video look and
 * rebinds the tap to match. A tap goes to OnClicked, then either straight to ToBuildBuilding or
 * through a video to RewardAds, which builds or only counts progress. UpdateSkinButton must run
 * before OnButtonActivated, which applies the sprites it chose. The video counters live in the
 * saves and start over a day after the first video build.
 */
#include "gym/BuildButtonComponent.h"

#include <algorithm>
#include <cmath>

#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/storage/RecordType.h"
#include "gym/GameHandleMeta.h"
#include "gym/MetaGameController.h"
#include "services/EventsMetaProgress.h"

using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace Jolvek {
namespace {

void Show(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(shown);
}

template <class T>
void ShowComponent(const Engine::Ref<T>& c, bool shown) {
    if (T* component = c.Get()) component->GetGameObject().SetActive(shown);
}

// An index past the end gives no sprite, so a short list set in the scene cannot be read out of
// bounds.
Engine::SpritePtr SpriteAt(const std::vector<Engine::SpritePtr>& sprites, size_t i) {
    return i < sprites.size() ? sprites[i] : nullptr;
}

}  // namespace

void BuildButtonComponent::WatchAdsData::Register() {
    Engine::RecordType<WatchAdsData>::Register(
        "Jolvo.WatchAdsData", {Engine::Field("TimeFirstBuilding", &WatchAdsData::TimeFirstBuilding)});
}

int BuildButtonComponent::CheckCurrency(TypeCurrency currency) {
    switch (currency) {
        case TypeCurrency::Dollar:
            return Saves::DollarCurrency().Value();
        case TypeCurrency::Hammer:
            return Saves::HardCurrency().Value();
        default:
            // Coins, and any type without a case of its own, are paid from the soft currency, as
            // in ToBuildBuilding.
            return Saves::SoftCurrency().Value();
    }
}

void BuildButtonComponent::CheckAdsExpiry() {
    // Registered here as well as in RewardAds, so the type is known before either one touches the
    // file.
    WatchAdsData::Register();
    if (!Serializer::IsFileExist(DATA_ADS)) return;
    const std::shared_ptr<WatchAdsData> data = Serializer::Load<WatchAdsData>(DATA_ADS);
    if (!data) return;  // unreadable: the counters keep counting, the file stays
    // The distance is absolute, so a clock moved a day or more either way also resets the
    // counters.
    if (std::fabs(Engine::Clock::Now().SecondsSince(data->TimeFirstBuilding)) < SECONDS_PER_DAY) return;
    // Back to the first phase: two builds at one video each, after which a build costs two videos.
    Saves::LocationBuildCountTwoAds().SetValue(0);
    Saves::LocationBuildCountCurentAds().SetValue(0);
    Saves::LocationBuildCountAds().SetValue(2);
    Serializer::Delete(DATA_ADS);
}

void BuildButtonComponent::Awake() {
    _buttonBuy = GetComponent<Engine::Button>();
    // Needs _buttonBuy from the line above; without a button only the look is remembered.
    SetTap(false);
    SetDecorator(false);
    CheckAdsExpiry();
}

void BuildButtonComponent::Start() {
    // One handler serves both currencies because it ignores the amount passed and reads the
    // entry's own balance.
    auto changed = [this](int v) { HardCurrency_OnChanged(v); };
    _saves += Saves::HardCurrency().OnChanged.Subscribe(changed);
    _saves += Saves::DollarCurrency().OnChanged.Subscribe(changed);
    _saves +=
        Saves::BuildTutorialNew().OnChanged.Subscribe([this](int step) { BuildTutorial_OnChanged(step); });
}

void BuildButtonComponent::OnEnable() {
    // The subscription reports only later changes, so the current step is applied by hand on each
    // enable.
    BuildTutorial_OnChanged(Saves::BuildTutorialNew().Value());
}

void BuildButtonComponent::OnDisable() {
    Show(_tutorialFinger, false);
}

void BuildButtonComponent::OnDestroy() {
    _saves.Clear();
}

void BuildButtonComponent::Update() {
    const MetaGameController* controller = MetaGameController::Instance();
    const Engine::Image* fade = controller ? controller->FadeImage() : nullptr;
    // Checked every frame, so the gloss stays off under an active fade even if ToChekedBuy has
    // just shown it. With no controller or fade image it shows.
    Show(_glossFx, !(fade && fade->GetGameObject().ActiveInHierarchy()));
}

void BuildButtonComponent::SetTap(bool isAds) {
    _adsLook = isAds;
    Engine::Button* button = _buttonBuy.Get();
    if (!button) return;
    // The old listener goes first; otherwise a tap could run both the paid and the video path.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(*this, [this, isAds] { OnClicked(isAds); });
}

void BuildButtonComponent::SetDecorator(bool enabled) {
    if (RewardedAdsAbilityControl* decorator = _rewardedAdsAbilityControl.Get())
        decorator->SetEnabled(enabled);
}

std::string BuildButtonComponent::ActionWithCostString(const std::string& actionName) const {
    const std::string cost = std::to_string(_cost);
    const size_t length = actionName.size() + cost.size();
    // Shorter labels get wider gaps: "Build" with 5 has length 6 and takes three spaces, "Unlock"
    // with 150 has length 9 and takes two. The length is in bytes, so a letter stored as several
    // bytes counts several times.
    const size_t padding = length <= 5 ? 5 : length <= 8 ? 3 : 2;
    return actionName + std::string(padding, ' ') + cost;
}

void BuildButtonComponent::UpdateSkinButton(bool isZone, bool isAds) {
    // Index 0 is the look of a zone bought with currency; buildings and every video offer use 1.
    const size_t look = isAds || !isZone ? 1 : 0;
    _currentSprite = SpriteAt(_spritesBtn, look);
    _currentIconSprite = SpriteAt(_spritesHammer, look);
    const Engine::LocalizedString& term = isAds || !isZone ? _localizedBtnBuild : _localizedBtnUnlock;
    _textValue = ActionWithCostString(term.ToString());
    if (Engine::Text* text = _text.Get()) text->SetText(_textValue);
}

void BuildButtonComponent::OnButtonActivated(bool isAds) {
    // Cleared before ToChekedBuy, which would otherwise hide the button again because of the
    // previous purchase.
    _isBuild = false;
    const TypeCurrency currency = _dataBuild._typeCurrency;
    if (currency == TypeCurrency::Coin || currency == TypeCurrency::Hammer ||
        currency == TypeCurrency::Dollar)
        ToChekedBuy(CheckCurrency(currency), isAds);
    if (Engine::Button* button = _buttonBuy.Get()) {
        button->SetInteractable(true);
        if (auto* image = dynamic_cast<Engine::Image*>(button->TargetGraphic()))
            image->SetSprite(_currentSprite);
    }
    if (Engine::Image* icon = _hammerIcon.Get()) icon->SetSprite(_currentIconSprite);
}

void BuildButtonComponent::ToChekedBuy(int currency, bool isAds) {
    // Equality means "covered" because HardCurrency_OnChanged caps the balance at the cost: 500
    // against a cost of 100 arrives as 100.
    if (currency == _cost && !isAds) {
        if (Engine::Button* button = _buttonBuy.Get()) {
            button->SetInteractable(true);
            if (auto* image = dynamic_cast<Engine::Image*>(button->TargetGraphic()))
                image->SetSprite(_currentSprite);
        }
        SetDecorator(false);
        if (Engine::Image* icon = _hammerIcon.Get()) icon->SetSprite(_currentIconSprite);
        Show(_glossFx, true);
        ShowComponent(_text, true);
        Show(_label, true);
        Show(_adsIcon, false);
        Show(_adsText, false);
        ShowComponent(_adsCountText, false);
        SetTap(false);
    } else if (isAds) {
        SetDecorator(true);
        if (Engine::Text* count = _adsCountText.Get())
            count->SetText(Saves::LocationBuildCountTwoAds().Value() >= 2
                               ? std::to_string(Saves::LocationBuildCountCurentAds().Value()) + "/" +
                                     std::to_string(Saves::LocationBuildCountAds().Value())
                               : "0/1");
        Show(_adsText, true);
        ShowComponent(_adsCountText, true);
        ShowComponent(_text, false);
        Show(_label, false);
        Show(_glossFx, true);
        SetTap(true);
    }
    // ToBuildBuilding sets _isBuild before it pays, so a balance change raised by that payment
    // hides the button here.
    if (_isBuild) Hide();
}

void BuildButtonComponent::HardCurrency_OnChanged(int value) {
    (void)value;  // the amount that changed may be another currency: the entry's own one counts
    const int own = CheckCurrency(_dataBuild._typeCurrency);
    const int shown = own >= _cost ? _cost : own;
    // Only a dollar entry that is short turns into a video offer: 60 of 100 dollars does, 60 of
    // 100 hammers does not.
    ToChekedBuy(shown, _dataBuild._typeCurrency == TypeCurrency::Dollar && shown < _cost);
}

void BuildButtonComponent::OnClicked(bool isAds) {
    if (!isAds) {
        ToBuildBuilding(false);
        return;
    }
    // The phase is fixed at the tap and carried into the callback, so the reward follows the offer
    // that was accepted.
    const bool phaseOne = Saves::LocationBuildCountTwoAds().Value() < 2;
    if (Saves::ForceRewardedAds().Value() != 0) {
        RewardAds(phaseOne);
        return;
    }
    Engine::Ref<BuildButtonComponent> self(this);
    RewardedAdsAbilityControl::ShowVideoThenGrant(*this, PLACEMENT, [self, phaseOne] {
        if (BuildButtonComponent* button = self.Get()) button->RewardAds(phaseOne);
    });
}

void BuildButtonComponent::RewardAds(bool phaseOne) {
    if (phaseOne) {
        // Only the first video build stamps the file; later ones leave the start of the day's
        // window alone.
        if (Saves::LocationBuildCountTwoAds().Value() == 0) {
            WatchAdsData::Register();
            Serializer::Save(DATA_ADS, WatchAdsData{Engine::Clock::Now()});
        }
        ToBuildBuilding(true);
        Saves::LocationBuildCountTwoAds().Add(1);
    } else if (Saves::LocationBuildCountCurentAds().Value() < Saves::LocationBuildCountAds().Value() - 1) {
        Saves::LocationBuildCountCurentAds().Add(1);
        HardCurrency_OnChanged(Saves::DollarCurrency().Value());
    } else {
        // The last video builds and raises the price: after a build for two videos the next needs
        // three, with progress back at 0.
        Saves::LocationBuildCountAds().Add(1);
        ToBuildBuilding(true);
        Saves::LocationBuildCountCurentAds().SetValue(0);
    }
}

void BuildButtonComponent::ToBuildBuilding(bool isAds) {
    const TypeCurrency currency = _dataBuild._typeCurrency;
    // Read before paying, as the reports below give the balance from before the purchase.
    const int before = CheckCurrency(currency);
    if (!isAds && before < _cost) {
        // No longer covered (spent since the offer): nothing is paid or built.
        HardCurrency_OnChanged(before);
        return;
    }
    // Set before any payment, since the balance events come back into ToChekedBuy.
    _isBuild = true;
    OnSelected.Invoke(_id, _locationLevel);
    GameHandleMeta* meta = GameHandleMeta::Instance();
    if (isAds) {
        // The flags on GameHandleMeta and the payment come before OnBuild, so its listeners can
        // already rely on them.
        if (meta) meta->SetIsAdsBuild(true);
    } else if (currency == TypeCurrency::Dollar) {
        EventsMetaProgress::ReportBuild(_cost, before);
        if (meta) meta->SetIsMoneyBuild(true);
        Saves::DollarCurrency().Add(-_cost);
    } else if (currency == TypeCurrency::Hammer) {
        EventsMetaProgress::ReportOpenZone(_cost, before);
        Saves::HardCurrency().Add(-_cost);
    } else {
        Saves::SoftCurrency().Add(-_cost);
    }
    OnBuild.Invoke(true, isAds);
    if (VibrationConfig* vibration = _vibroClick.Get()) vibration->Vibrate();
    // Hidden after every purchase, also one that changed no hammers or dollars
    // (coins, videos): a second tap would pay again for a build already made.
    Hide();
}

void BuildButtonComponent::SetPremium(bool value) {
    Show(_premiumIcon, value);
}

void BuildButtonComponent::BuildTutorial_OnChanged(int value) {
    if (value == 3 || value == 2) {
        // The finger shows only if the button itself is visible; step 3 hints at building, step 2
        // at unlocking.
        Show(_tutorialFinger, GetGameObject().ActiveInHierarchy());
        if (Engine::Text* hint = _textTutorial.Get())
            hint->SetText((value == 3 ? _localizedTapBuild : _localizedTapUnlock).ToString());
    } else {
        Show(_tutorialFinger, false);
    }
}

}  // namespace Jolvek
