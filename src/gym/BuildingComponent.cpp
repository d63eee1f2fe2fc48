/*
 * Carries one build spot from price tag to training slot. Active prices the spot and makes it
 * offerable, a player entering the trigger raises the offer, Build or Completed marks it built,
 * and SetGuest and ClearGuest then switch it between Busy and Ready. The state lives in the
 * Builnding view that Awake caches, so Awake has to run before anything that reads it.
 * LockBuilding picks the open or locked look and hands an open spot to DollarCurrency_OnChanged
 * for its price look. The saved tutorial step is shared by the spots: a build can advance it, and
 * OnTutorialStep reacts to the change.
 */
#include "gym/BuildingComponent.h"

#include <cmath>

#include "core/flow/GameManager.h"
#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "gym/GameHandleMeta.h"
#include "gym/LocationEvents.h"
#include "gym/MetaGameController.h"
#include "gym/PlayerMetaController.h"
#include "services/EventsMetaTutorial.h"

namespace Jolvek {
namespace {

using Modules::Saves::Saves;
using State = Jolvek::Builnding::State;

// The runner level the player is on.
int CurrentRunnerLevel() {
    // LevelComplete counts finished levels, so 0 finished means level 1, and a spot with opening
    // level 1 passes the level test from the start.
    return Saves::LevelComplete().Value() + 1;
}

std::string LevelText(float level) {
    // A whole level prints without decimals: 5.0 gives "5", where to_string on the float would
    // give "5.000000". The finite test comes first because infinity equals its own trunc and
    // casting it to an integer is undefined.
    if (std::isfinite(level) && level == std::trunc(level))
        return std::to_string(static_cast<long long>(level));
    return std::to_string(level);
}

}  // namespace

Modules::Saves::PrefsInt& BuildingComponent::CurrencyValue(TypeCurrency currency) {
    switch (currency) {
        case TypeCurrency::Coin:
            return Saves::SoftCurrency();
        case TypeCurrency::Hammer:
            return Saves::HardCurrency();
        case TypeCurrency::Dollar:
            break;
    }
    // Dollars are also the fallback for a value outside the enum. The result is a reference to the
    // saved value, so callers can subscribe to it or write it, as the tutorial top-up does.
    return Saves::DollarCurrency();
}

void BuildingComponent::SetShown(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    // An unset scene reference is skipped, which lets callers toggle optional objects without
    // testing them.
    if (Engine::GameObject* g = go.Get()) g->SetActive(shown);
}

void BuildingComponent::SetShown(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool shown) {
    for (const auto& go : objects) SetShown(go, shown);
}

void BuildingComponent::Awake() {
    _colider = GetGameObject().GetComponent<Engine::Collider>();
    _builnding = GetGameObject().GetComponent<Jolvek::Builnding>();
}

bool BuildingComponent::IsBuilt() const {
    const Jolvek::Builnding* view = _builnding.Get();
    return view && Jolvek::Builnding::IsBuilt(view->state);
}

void BuildingComponent::Active(int levelCost, int levelOpen, float timeBusy, float moneyAdd,
                               TypeCurrency currency) {
    // Uses the parameter because _typeCurrency is assigned only further down. The handle sits in a
    // single member, so pricing the spot again replaces it instead of adding to a list.
    if (_deactiveQuad)
        _currencyChanged = CurrencyValue(currency).OnChanged.Subscribe(
            [this](int amount) { DollarCurrency_OnChanged(amount); });
    Jolvek::Builnding* view = _builnding.Get();
    if (!view) return;
    // Active counts as unbuilt, so running this on a built spot would put it back on sale.
    // OnTutorialStep tests IsBuilt first for that reason.
    view->state = _active;
    view->_timeBusy = timeBusy;
    view->_moneyGet = moneyAdd;
    _typeCurrency = currency;
    _levelCost = float(levelCost);
    _levelOpen = float(levelOpen);
    // The lines go on before LockBuilding, whose locked branch turns them off again; in the
    // reverse order a locked spot would keep its lines. LockBuilding also needs the price and
    // level stored above.
    SetShown(_lines, true);
    LockBuilding();
    const std::string price = std::to_string(levelCost);
    if (Engine::Text* t = _textBuild.Get()) t->SetText(price);
    if (Engine::Text* t = _textBuildGrey.Get()) t->SetText(price);
    if (Engine::TextMesh* t = _textBuildDeactive.Get()) t->SetText(price);
    if (Engine::TextMesh* t = _textBuildZone.Get()) t->SetText(price);
}

bool BuildingComponent::IsOpenSpot() const {
    // With _levelOpen 5, LevelComplete 3 gives runner level 4 and the spot stays locked;
    // LevelComplete 4 gives 5 and the test passes. The tutorial's own spot skips only the step
    // test, not the level or zone order.
    return _levelOpen <= float(CurrentRunnerLevel()) &&
           (Saves::BuildTutorialNew().Value() > 3 || _isTutorialBuild) && !IsCloseZoneBuild();
}

void BuildingComponent::LockBuilding() {
    // A spot without a lock object takes no part in locking: its collider and labels stay as they
    // are.
    if (!_lockBuilding) return;
    if (IsOpenSpot()) {
        if (Engine::Collider* c = _colider.Get()) c->SetEnabled(true);
        // The tutorial's spot is left out because the tutorial steps hide this object while their
        // marker shows.
        if (!_isTutorialBuild) SetShown(_unlockBuilding, true);
        SetShown(_lockBuilding, false);
        SetShown(_deactiveQuadTutorial, false);
        // Draws the price look at once, since the subscription reports only later changes of the
        // amount.
        if (_deactiveQuad)
            DollarCurrency_OnChanged(_isZone ? Saves::HardCurrency().Value()
                                             : Saves::DollarCurrency().Value());
        return;
    }
    // A locked spot never takes a build, whatever labels the scene gave it.
    if (Engine::Collider* c = _colider.Get()) c->SetEnabled(false);
    Engine::TextMesh* open = _textBuildOpen.Get();
    if (!open) return;
    open->SetText(LEVEL_PREFIX + LevelText(_levelOpen));
    // Only a zone shows the lock object; a locked machine is marked by the level label and the
    // tutorial quad.
    SetShown(_lockBuilding, _isZone);
    SetShown(_textBuildDeactive, false);
    open->GetGameObject().SetActive(true);
    SetShown(_activeQuad, false);
    SetShown(_deactiveQuad, false);
    SetShown(_deactiveQuadTutorial, true);
    SetShown(_unlockBuilding, false);
    SetShown(_lines, false);
}

// Open, Ready and Busy count as built. Zone 3 with zone 1 Ready and zone 2 Active is held back by
// zone 2. The id test also skips the zone itself if it is in its own list, and an entry without a
// view holds nothing back.
bool BuildingComponent::IsCloseZoneBuild() const {
    if (!_isZone) return false;
    for (const auto& ref : _cloneBuilding) {
        const BuildingComponent* other = ref.Get();
        if (!other || other->_id >= _id) continue;
        const Jolvek::Builnding* view = other->Builnding();
        if (view && (view->state == _inactive || view->state == _active)) return true;
    }
    return false;
}

// Differs from IsCloseZoneBuild in that list order matters: a lower zone showing its lock or
// unlock object resets the result, and a later unbuilt one with both hidden sets it again. An
// unbuilt hidden zone 1 followed by zone 2 with its unlock object shown gives false.
bool BuildingComponent::IsCloseZoneBuildAddHammer() const {
    bool result = false;
    for (const auto& ref : _cloneBuilding) {
        const BuildingComponent* other = ref.Get();
        if (!other || other->_id >= _id) continue;
        const Engine::GameObject* lock = other->_lockBuilding.Get();
        const Engine::GameObject* unlock = other->_unlockBuilding.Get();
        if ((lock && lock->ActiveSelf()) || (unlock && unlock->ActiveSelf())) {
            result = false;
            continue;
        }
        const Jolvek::Builnding* view = other->Builnding();
        if (view && (view->state == _inactive || view->state == _active)) result = true;
    }
    return result;
}

void BuildingComponent::DollarCurrency_OnChanged(int amount) {
    // The tutorial's spot keeps the look its steps give it, whatever the amount.
    if (_isTutorialBuild) return;
    if (_isZone && _unlockBuilding && !_unlockBuilding->ActiveSelf() && !IsCloseZoneBuildAddHammer()) return;
    // Keeps a currency change from painting a price look over the level label of a spot the runner
    // has not reached.
    if (_levelOpen > float(CurrentRunnerLevel())) return;
    // A price of 100 is met by exactly 100 but not by 99, and before step 4 nothing counts as
    // affordable. The outcome picks entry 0 or 1 of the sprite and font lists, and a list too
    // short for that entry leaves the current one in place.
    const bool affordable = _levelCost <= float(amount) && Saves::BuildTutorialNew().Value() > 3;
    const size_t look = affordable ? 0 : 1;
    SetShown(_activeQuad, affordable);
    SetShown(_deactiveQuad, !affordable);
    if (_isZone) {
        if (Engine::Image* hammer = _hammerImage.Get(); hammer && look < _coinSprite.size())
            hammer->SetSprite(_coinSprite[look]);
        if (Engine::Text* text = _textBuild.Get(); text && look < _fontAsset.size())
            text->SetFont(_fontAsset[look]);
    }
    if (affordable) {
        if (Engine::Image* icon = _coinSpriteRenderer.Get(); icon && !_coinSprite.empty())
            icon->SetSprite(_coinSprite[0]);
        SetShown(_lockBuilding, false);
        if (Engine::Text* text = _textBuild.Get()) text->SetColor(Engine::Color::White());
        SetShown(_unlockBuilding, true);
        return;
    }
    SetShown(_textBuildDeactive, true);
    SetShown(_textBuildOpen, false);
    // An unaffordable machine hides both objects; a zone keeps whichever it was showing.
    if (!_isZone) {
        SetShown(_lockBuilding, false);
        SetShown(_unlockBuilding, false);
    }
}

void BuildingComponent::OnTriggerEnter(Engine::Collider& other) {
    // The search goes up through the parents, so a collider on a child of the player counts, while
    // guests are ignored.
    if (!other.GetGameObject().GetComponentInParent<PlayerMetaController>()) return;
    Jolvek::Builnding* view = _builnding.Get();
    // While a guest trains there is neither an offer nor a top-up.
    if (view && view->state == _busy) return;
    Modules::Saves::PrefsInt& amount = CurrencyValue(_typeCurrency);
    if (_isTutorialBuild) {
        SetShown(_worldTutorial, false);
        // Has to precede the price test below, which then passes. With a price of 50, a saved 20
        // becomes 50 and a saved 80 stays.
        if (!IsBuilt() && float(amount.Value()) < _levelCost) amount.SetValue(int(_levelCost));
    }
    if (!view || view->state != _active) return;
    MetaGameController* controller = MetaGameController::Instance();
    if (!controller) return;
    const std::string& name = GetGameObject().Name();
    // The offer identifies the spot by object name, as the exit event does. A zone the player
    // cannot pay for raises nothing, and a machine falls back to videos only while IsBuildingAds
    // holds.
    if (_levelCost <= float(amount.Value()))
        controller->OnBuildMeta.Invoke(name);
    else if (!_isZone && Saves::IsBuildingAds())
        controller->OnBuildMetaAds.Invoke(name);
}

void BuildingComponent::OnTriggerExit(Engine::Collider& other) {
    if (!other.GetGameObject().GetComponentInParent<PlayerMetaController>()) return;
    // CompletedBuild has already raised the exit event for a finished spot, so walking off it must
    // not raise it again.
    if (const Jolvek::Builnding* view = _builnding.Get();
        view && (view->state == _open || view->state == _ready))
        return;
    if (MetaGameController* controller = MetaGameController::Instance())
        controller->OnBuildMetaExit.Invoke(GetGameObject().Name());
    if (!_isTutorialBuild) return;
    const int step = Saves::BuildTutorialNew().Value();
    if (_isZone) {
        // Entering hid the marker; leaving without building brings it back while the step is still
        // waiting for this zone.
        if (step == 2) SetShown(_worldTutorial, true);
        if (step > 2) SetShown(_worldTutorial, false);
        return;
    }
    if (step == 3) {
        SetShown(_worldTutorial, true);
        SetShown(_unlockBuilding, false);
    }
    if (step >= 4) SetShown(_worldTutorial, false);
}

void BuildingComponent::Build() {
    // Without a view nothing is built, yet the vibration still plays.
    if (_builnding) {
        if (MetaGameController* controller = MetaGameController::Instance()) controller->HideFadeImage();
        CompletedBuild();
    }
    if (VibrationConfig* vibration = _vibrationConfigComplete.Get()) vibration->Vibrate();
}

void BuildingComponent::CompletedBuild() {
    if (JolvoManager::GameManager* game = JolvoManager::GameManager::Instance())
        game->SetBuildingComplete(game->BuildingComplete() + 1);
    // Raised here because the spot turns Open below, after which OnTriggerExit returns early and
    // would not close the offer.
    if (MetaGameController* controller = MetaGameController::Instance())
        controller->OnBuildMetaExit.Invoke(GetGameObject().Name());
    if (GameHandleMeta* meta = GameHandleMeta::Instance()) {
        if (_isZone)
            meta->SetIsUnlock(true);
        else
            meta->SetIsBuilding(true);
    }
    Modules::Saves::PrefsInt& step = Saves::BuildTutorialNew();
    // A zone build moves steps up to 2 on to 3, even if the zone is not the tutorial's; a machine
    // must be the tutorial's own and the step exactly 3. As one test needs a zone and the other a
    // machine, a build advances one stage at most.
    if (step.Value() <= 2 && _isZone) {
        step.SetValue(3);
        EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP2_UNLOCK_AREA);
    }
    if (_isTutorialBuild && step.Value() == 3 && !_isZone) {
        step.SetValue(4);
        EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP3_BUILD_EQUIPMENT);
    }
    if (!_guestBuilding)
        if (Engine::Collider* c = _colider.Get()) c->SetEnabled(false);
    // Must be set before the neighbours are refreshed: they read this state in IsCloseZoneBuild.
    // Once zone 1 is Open, zone 2 can open in the same pass if its level allows.
    if (Jolvek::Builnding* view = _builnding.Get()) view->state = _open;
    if (_isZone)
        for (const auto& ref : _cloneBuilding)
            if (BuildingComponent* other = ref.Get()) other->LockBuilding();
    SetShown(_disableObject, false);
    SetShown(_activeObject, true);
    GameHandleMeta::TraceGym("build", {{"building", GetGameObject().Name()}, {"zone", _isZone}});
    // Comes last, so listeners find the machine already Open with its built objects showing.
    if (!_isZone) OnBuildingBuildComplete.Invoke(*this);
}

void BuildingComponent::Completed() {
    if (!_guestBuilding)
        if (Engine::Collider* c = _colider.Get()) c->SetEnabled(false);
    // Goes straight to Ready, where a fresh build stops at Open. The tutorial step is caught up
    // below without being reported, and only by the tutorial's own spots.
    if (Jolvek::Builnding* view = _builnding.Get()) view->state = _ready;
    if (_isTutorialBuild) {
        Modules::Saves::PrefsInt& step = Saves::BuildTutorialNew();
        if (step.Value() <= 2 && _isZone) step.SetValue(3);
        if (step.Value() == 3 && !_isZone) step.SetValue(4);
    }
    SetShown(_disableObject, false);
    SetShown(_activeObject, true);
    if (_isZone)
        for (const auto& ref : _cloneBuilding)
            if (BuildingComponent* other = ref.Get()) other->LockBuilding();
}

void BuildingComponent::HideObject(const BuildingComponent& entityObject, const std::string& nameHide) {
    const std::string& name = entityObject.GetGameObject().Name();
    for (BuildingComponent* building : Engine::GameObject::FindObjectsOfType<BuildingComponent>(true)) {
        // A substring match: "Bike" also catches "Bike2" and "Bike (1)", so object names decide
        // how far this reaches.
        if (building->GetGameObject().Name().find(name) == std::string::npos) continue;
        if (nameHide.empty()) {
            building->GetGameObject().SetActive(false);
            continue;
        }
        for (Engine::Transform* t :
             building->GetGameObject().GetComponentsInChildren<Engine::Transform>(true))
            if (t->GetGameObject().Name() == nameHide) t->GetGameObject().SetActive(false);
    }
}

void BuildingComponent::OnTutorialStep(int step) {
    if (_isTutorialBuild) {
        if (_isZone) {
            // The marker shows only on the spot's own step, 2 for the zone and 3 for the machine,
            // and any other step hides it.
            SetShown(_worldTutorial, step == 2);
        } else {
            SetShown(_worldTutorial, step == 3);
            if (step == 3) SetShown(_unlockBuilding, false);
        }
        return;
    }
    if (step == 3 && _isZone) SetShown(_worldTutorial, false);
    // Spots that are not the tutorial's cannot be built before this step; a
    // built one keeps its state.
    if (step == 4 && !IsBuilt()) {
        const Jolvek::Builnding* view = _builnding.Get();
        const GameHandleMeta* meta = GameHandleMeta::Instance();
        const float busy = meta ? meta->GetSpeedTimeBusy() : (view ? view->TimeBusy() : 0.0f);
        // Passes the stored price, level and currency back in, so only the state, the training
        // time and the lock and price looks are renewed, now that the step allows building.
        Active(int(_levelCost), int(_levelOpen), busy, view ? view->MoneyGet() : 0.0f, _typeCurrency);
    }
}

void BuildingComponent::Start() {
    // The subscription below reports only later changes, so the marker for the step loaded from
    // the save is set by hand.
    const int step = Saves::BuildTutorialNew().Value();
    if (_isTutorialBuild && _isZone && (step == 1 || step == 2)) SetShown(_worldTutorial, true);
    if (_isTutorialBuild && !_isZone && step >= 1 && step <= 3) {
        SetShown(_worldTutorial, true);
        SetShown(_unlockBuilding, false);
    }
    _subscriptions += Saves::BuildTutorialNew().OnChanged.Subscribe([this](int v) { OnTutorialStep(v); });
    // A speed upgrade takes effect at once, also for a guest in mid-training.
    _subscriptions += Saves::LevelUpgradeSpeedTraining().OnChanged.Subscribe([this](int) {
        Jolvek::Builnding* view = _builnding.Get();
        const GameHandleMeta* meta = GameHandleMeta::Instance();
        if (view && meta) view->_timeBusy = meta->GetSpeedTimeBusy();
    });
    // Shortens only a running training; ClearGuest restores the regular time.
    _subscriptions += LocationEvents::OnDebugUpTime.Subscribe([this] {
        Jolvek::Builnding* view = _builnding.Get();
        if (view && view->state == _busy) view->_timeBusy = DEBUG_TIME_BUSY;
    });
}

void BuildingComponent::SetGuest() {
    Jolvek::Builnding* view = _builnding.Get();
    // Busy also silences OnTriggerEnter until ClearGuest runs.
    if (view) view->state = _busy;
    if (Engine::Transform* seat = _guestBuilding.Get())
        if (auto* animator = seat->GetGameObject().GetComponent<Engine::Animator>())
            animator->SetTrigger(SEAT_PLAY);
    SetShown(_disableObjectTraining, false);
    if (WorldBuildingUI* bar = _worldTrainingProgressBar.Get()) {
        // GetTimeBusyNow reads whether the bar is active, so this switch also makes the training
        // time visible to its callers.
        bar->GetGameObject().SetActive(true);
        bar->InitProgressBar(0.0f);
    }
}

void BuildingComponent::UpdateProgressBuilding(float currentTimeTraining) {
    // Fractions are dropped, 12.9 becoming 12, and a non-finite time is stored as 0 because
    // casting it to int is undefined. The bar gets the unrounded value.
    _currentTime = std::isfinite(currentTimeTraining) ? int(currentTimeTraining) : 0;
    if (WorldBuildingUI* bar = _worldTrainingProgressBar.Get()) bar->UpdateProgressBar(currentTimeTraining);
}

int BuildingComponent::GetTimeBusyNow() const {
    const WorldBuildingUI* bar = _worldTrainingProgressBar.Get();
    return bar && bar->GetGameObject().ActiveSelf() ? _currentTime : 0;
}

// Ends the training: the seat goes idle, the money drop plays and the time returns to 0, so the
// next guest does not start with old seconds.
void BuildingComponent::ClearGuest(bool isFX) {
    Jolvek::Builnding* view = _builnding.Get();
    if (view) view->state = _ready;
    if (Engine::Transform* seat = _guestBuilding.Get())
        if (auto* animator = seat->GetGameObject().GetComponent<Engine::Animator>())
            animator->SetTrigger(SEAT_IDLE);
    SetShown(_disableObjectTraining, true);
    if (BunchOfMoney* money = _packMoney.Get()) {
        money->Init(_id);
        money->Play(isFX);
    }
    SetShown(_worldTrainingProgressBar, false);
    _currentTime = 0;
    // Replaces a time shortened by the debug event with the current upgrade's time.
    if (const GameHandleMeta* meta = GameHandleMeta::Instance(); meta && view)
        view->_timeBusy = meta->GetSpeedTimeBusy();
}

// Plays the effect only; no saved amount changes here. Clear removes leftover particles so that a
// repeated call starts afresh.
void BuildingComponent::GetMoney() {
    Engine::ParticleSystem* fx = _guestClearTrainerPartical.Get();
    if (!fx) return;
    fx->GetGameObject().SetActive(true);
    fx->Clear();
    fx->Play();
}

void BuildingComponent::AddedMoney() {
    Engine::Log::Info("Money Offline");
    if (BunchOfMoney* money = _packMoney.Get()) money->Play(false);
}

void BuildingComponent::Hide() {
    // Changes the state, not the visibility: the spot stops offering a build and still counts as
    // unbuilt for zones with a higher id.
    if (Jolvek::Builnding* view = _builnding.Get()) view->state = _inactive;
}

void BuildingComponent::OnDisableTutorialBuild() {
    if (MetaGameController* controller = MetaGameController::Instance()) controller->HideFadeImage();
    SetLayerBuiildings(GetTransform(), TUTORIAL_LAYER);
}

void BuildingComponent::SetLayerBuiildings(Engine::Transform& parent, int layer) {
    // Covers the whole subtree, so children with a layer of their own lose it.
    for (Engine::Transform* t : parent.GetGameObject().GetComponentsInChildren<Engine::Transform>(true))
        t->GetGameObject().SetLayer(layer);
}

}  // namespace Jolvek
