/*
 * Carries out the gym's build plan: it prices the scene's buildings, restores saved entries and
 * turns a paid offer into built objects and a save record. Start sets this up in a fixed order;
 * afterwards events drive it. A build spot's hook finds an entry by name and configures the build
 * button, whose OnSelected stores the choice that OnBuild then builds. Restoring and building both
 * record their buildings in _entities by entry key, which the levels' hide lists look up.
 */
#include "gym/LocationComponent.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Timers.h"
#include "engine/scene/Wait.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/MetaGameController.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace Jolvek {
namespace {

// Null references and buildings without a Builnding() are skipped here, so the predicate needs no
// null check of its own.
template <class F>
int CountBuildings(const std::vector<Engine::Ref<BuildingComponent>>& buildings, F&& counts) {
    return int(
        std::count_if(buildings.begin(), buildings.end(), [&](const Engine::Ref<BuildingComponent>& b) {
            const Jolvek::Builnding* view = b ? b->Builnding() : nullptr;
            return view && counts(*b, view->state);
        }));
}

}  // namespace

std::optional<long long> LocationComponent::EntryKey(int level, int entryId) {
    const std::string text = std::to_string(level) + std::to_string(entryId);
    long long key = 0;
    // Digits are joined without padding, so level 1 entry 23 and level 12 entry 3 both give 123;
    // CheckPlan looks for such pairs. A negative entry id puts a '-' inside the text, where
    // parsing stops, and the result is no key; a number too large for long long gives none either.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return key;
}

// With numberGuestStart 5, 1 free machine gives 2 guests, 2 give 1, 4 give 3, and 6 or more give
// 5. With numberGuestStart 0 the first test holds for every count and the result is 0.
int LocationComponent::GuestsAtEntry(int freeMachines, int numberGuestStart) {
    const int above = std::max(freeMachines - 1, 0);
    if (above >= numberGuestStart) return numberGuestStart;
    return above == 0 ? 2 : above;
}

int LocationComponent::PeriodicArgument(int built) {
    return std::max(built - 1, 0);
}

int LocationComponent::CheckCurrency(const EntityData& entry) {
    return BuildButtonComponent::CheckCurrency(entry._typeCurrency);
}

void LocationComponent::SetLocation(Location location) {
    _location = std::move(location);
    _hasLocation = true;
}

// A plan set earlier through SetLocation is kept. With no settings manager, or no plan in it,
// _hasLocation stays false and Start's loops run over an empty plan.
void LocationComponent::Awake() {
    if (_hasLocation) return;
    if (auto* settings = JolvoManager::GameSettingsManager::Instance())
        if (const Location* location = settings->Location()) SetLocation(*location);
}

BuildingComponent* LocationComponent::FindBuilding(const std::string& name) const {
    for (const auto& b : _buildingComponents)
        if (b && b->GetGameObject().Name() == name) return b.Get();
    return nullptr;
}

// Only logs; the location still starts. Two entries with one key share a slot in _entities, where
// the later one replaces the buildings of the earlier.
void LocationComponent::CheckPlan() const {
    std::set<long long> keys;
    for (const LocationLevel& level : _location._levels)
        for (const EntityData& entry : level._entityData) {
            const std::optional<long long> key = EntryKey(level._level, entry._id);
            if (!key)
                Engine::Log::Errorf("Location {}: level {} entry {}: no entry key", _location._id,
                                    level._level, entry._id);
            else if (!keys.insert(*key).second)
                Engine::Log::Errorf("Location {}: level {} entry {}: entry key {} is taken by another entry",
                                    _location._id, level._level, entry._id, *key);
            for (const Entity& entity : entry._entities)
                if (!FindBuilding(entity._name))
                    Engine::Log::Errorf("Location {}: level {} entry {}: no building named \"{}\"",
                                        _location._id, level._level, entry._id, entity._name);
        }
}

void LocationComponent::Start() {
    if (!_hasLocation) Engine::Log::Warning("LocationComponent: no gym plan; nothing can be built");
    const bool development = Engine::Application::IsDevelopmentBuild();
    if (_isMondeyAdd && development) {
        if (Saves::DollarCurrency().Value() < DEBUG_DOLLARS_BELOW)
            Saves::DollarCurrency().SetValue(DEBUG_DOLLARS);
        Saves::HardCurrency().SetValue(0);
    }
    // Subscribed before the save is loaded, which is harmless to analytics because Completed
    // raises no build events for restored machines.
    for (const auto& b : _buildingComponents)
        if (b)
            _buildingEvents += b->OnBuildingBuildComplete.Subscribe(
                [this](BuildingComponent& s) { Building_OnBuildingBuildComplete(s); });
    if (_isStartClearSave && development) {
        if (!_location._id.empty()) Serializer::Delete(_location._id);
        Serializer::Delete(BuildingMetaLocation::DATA_TRAINING_SAVE);
        Serializer::Delete(BunchOfMoneyStorage::DATA_DOLLAR_SAVE);
    }
    CheckPlan();
    for (const LocationLevel& level : _location._levels) PriceLevel(level);
    if (_isStartDebug) {
        LoadSave();
        UpdateUI(true);
    }
    if (BuildButtonComponent* button = _buildButton.Get()) button->Hide();
    if (GameHandleMeta* meta = _gameMeta.Get()) meta->Init();
    // Must follow LoadSave, because the guests are worked out from building states; earlier, the
    // restored machines would not be counted.
    InitQueue();
    if (MetaGameController* controller = MetaGameController::Instance()) {
        _metaHooks +=
            controller->OnBuildMeta.Subscribe([this](const std::string& n) { BuildMetaBuilding(n); });
        _metaHooks +=
            controller->OnBuildMetaAds.Subscribe([this](const std::string& n) { BuildMetaBuildingAds(n); });
        _metaHooks +=
            controller->OnBuildMetaExit.Subscribe([this](const std::string& n) { BuildMetaExitBuilding(n); });
    }
}

void LocationComponent::PriceLevel(const LocationLevel& level) {
    for (const EntityData& entry : level._entityData) PriceEntry(entry);
}

// Without a manager the busy time is 0; without its config the money comes from a
// default-constructed MetaConfig. Entities that name no building are passed over.
void LocationComponent::PriceEntry(const EntityData& entry) {
    const GameHandleMeta* meta = _gameMeta.Get();
    const float busy = meta ? meta->GetSpeedTimeBusy() : 0.0f;
    const Jolvek::MetaConfig* config = meta ? meta->MetaConfig() : nullptr;
    const float money = config ? config->MoneyCompleted() : Jolvek::MetaConfig{}.MoneyCompleted();
    for (const Entity& entity : entry._entities)
        if (BuildingComponent* b = FindBuilding(entity._name))
            b->Active(entry._cost, entry._levelOpen, busy, money, entry._typeCurrency);
}

void LocationComponent::LoadSave() {
    LocationSaveData::Register();
    std::shared_ptr<LocationSaveData> loaded =
        _location._id.empty() ? nullptr : Serializer::Load<LocationSaveData>(_location._id);
    if (loaded) {
        _saveData = *loaded;
    } else {
        // The starter entry goes into memory only. The first full build saves it along with its
        // own entry, since the whole record is written.
        _saveData.Id = _location._id;
        if (!_location._levels.empty() && !_location._levels.front()._entityData.empty())
            _saveData.Data.push_back(
                {_location._levels.front()._level, _location._levels.front()._entityData.front()._id, 0});
    }
    for (const EntitySaveData& element : _saveData.Data) {
        const LocationLevel* level = _location.FindLevel(element.Level);
        const EntityData* entry = level ? level->FindEntry(element.EntityId) : nullptr;
        // A saved entry that the plan does not have is not restored but stays in _saveData, so it
        // is written back and its level still counts in GetCurrentLevel.
        if (!entry) continue;
        RestoreEntry(*entry, level->_level);
        // Applied after each entry in saved order, so a hide reaches just the entries restored up
        // to that point.
        ApplyHide(*level);
    }
}

void LocationComponent::ApplyHideObject(const Entity& entity) const {
    if (entity._entityHide._entityHide.empty()) return;
    if (const BuildingComponent* hide = FindBuilding(entity._entityHide._entityHide))
        BuildingComponent::HideObject(*hide, entity._entityHide._objectHideName);
}

void LocationComponent::RestoreEntry(const EntityData& entry, int level) {
    std::vector<Engine::Ref<BuildingComponent>> built;
    for (const Entity& entity : entry._entities) {
        BuildingComponent* b = FindBuilding(entity._name);
        if (!b) continue;
        ApplyHideObject(entity);
        if (!b->IsZone()) {
            // Counted before the test, so the eighth restored building opens the tutorial.
            // Buildings named EMPTY_NAME count here, unlike in Building_OnBuildingBuildComplete.
            // The check for 0 keeps a tutorial already under way from going back to 1.
            ++_currentCompleteBuild;
            if (_currentCompleteBuild > TUTORIAL_MINI_GAME_RESTORED &&
                Saves::BuildTutorialMiniGame().Value() == 0)
                Saves::BuildTutorialMiniGame().SetValue(1);
        }
        b->Completed();
        built.push_back(b);
    }
    if (const std::optional<long long> key = EntryKey(level, entry._id)) _entities[*key] = std::move(built);
}

void LocationComponent::ApplyHide(const LocationLevel& level) {
    for (const HideEntityData& hide : level._hideEntityData) {
        // _level is used as an entry key: 13 hides the buildings of level 1 entry 3. An entry
        // neither built nor restored yet is skipped.
        auto it = _entities.find(hide._level);
        if (it == _entities.end()) continue;
        for (const auto& b : it->second)
            if (b) b->GetGameObject().SetActive(false);
    }
}

int LocationComponent::GetCurrentLevel() const {
    int current = 0;
    bool any = false;
    for (const EntitySaveData& element : _saveData.Data) {
        current = any ? std::max(current, element.Level) : element.Level;
        any = true;
    }
    return current;
}

// List position decides, not the number: with levels numbered 1, 5, 3 the one after 5 is 3. The
// pointer leads into _location, so it must not be kept across SetLocation.
const LocationLevel* LocationComponent::GetNextLevel(int currentLevel) const {
    const auto& levels = _location._levels;
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i]._level == currentLevel) return i + 1 < levels.size() ? &levels[i + 1] : nullptr;
    return nullptr;
}

bool LocationComponent::IsCanBuildLastLevel() const {
    for (size_t i = 0; i < _saveData.Data.size(); ++i) {
        const LocationLevel* level = _location.FindLevel(int(i));
        if (!level) continue;
        for (const EntityData& entry : level->_entityData)
            if (!_saveData.Has(level->_level, entry._id)) return true;
    }
    return false;
}

// Tests only whether the highest saved level stands last in the plan, not whether its entries are
// all built. A level number missing from the plan gives false.
bool LocationComponent::IsLocationComplete() const {
    const auto& levels = _location._levels;
    const int current = GetCurrentLevel();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i]._level == current) return i + 1 >= levels.size();
    return false;
}

void LocationComponent::UpdateUI(bool isStart) {
    (void)isStart;
    // While a further level exists it is priced and nothing else happens; the completion flag is
    // reached only past the last level.
    if (const LocationLevel* next = GetNextLevel(GetCurrentLevel())) {
        PriceLevel(*next);
        return;
    }
    if (IsCanBuildLastLevel()) return;
    if (BuildButtonComponent* button = _buildButton.Get()) button->Hide();
    if (Saves::LocationBuildComplete().Value() == 0) Saves::LocationBuildComplete().SetValue(1);
    if (IsLocationComplete()) _completion = StartCoroutine(Complete());
}

Engine::Routine LocationComponent::Complete() {
    co_await Engine::NextFrame();
}

void LocationComponent::SelectEntity(int id, const LocationLevel& level) {
    _selectedEntityButtonId = id;
    _selectedEntityButtonLevel = level;
    _previewEntities.clear();
}

void LocationComponent::BuildEntities(bool isFullBuild, bool isAds) {
    // Kept in a member, and set before Build, because the completion handler receives only the
    // building and not how it was paid for.
    _isCurrentAds = isAds;
    // Drops the button's handlers, so another press builds nothing until GenerateButtons
    // subscribes again.
    _buttonEvents.Clear();
    for (const auto& preview : _previewEntities)
        if (preview) Engine::Object::Destroy(preview.Get());
    _previewEntities.clear();
    if (!_selectedEntityButtonLevel) return;
    const LocationLevel level = *_selectedEntityButtonLevel;
    const EntityData* entry = level.FindEntry(_selectedEntityButtonId);
    if (entry) {
        std::vector<Engine::Ref<BuildingComponent>> built;
        for (const Entity& entity : entry->_entities) {
            BuildingComponent* b = FindBuilding(entity._name);
            if (!b) continue;
            ApplyHideObject(entity);
            b->Build();
            built.push_back(b);
        }
        // Without a key the objects are still built, but no hide list can find them later.
        if (const std::optional<long long> key = EntryKey(level._level, entry->_id))
            _entities[*key] = std::move(built);
    }
    ApplyHide(level);
    UpdatePeriodic();
    // When false, the objects are built for this visit only: nothing enters the record, so the
    // next visit does not restore them.
    if (isFullBuild) {
        _saveData.Data.push_back({level._level, _selectedEntityButtonId, 0});
        LocationSaveData::Register();
        // An empty id names no file and is logged like a failed save; the record in memory keeps
        // the build either way.
        if (_saveData.Id.empty() || !Serializer::Save(_saveData.Id, _saveData))
            Engine::Log::Warningf("LocationComponent: the build of level {} entry {} was not saved",
                                  level._level, _selectedEntityButtonId);
    }
    UpdateUIAfter(CLOSE_META_SECONDS, false);
}

void LocationComponent::Building_OnBuildingBuildComplete(BuildingComponent& sender) {
    (void)sender;
    // The seventh machine, bought with videos while LocationBuildCountAds is 3, reports 6 and 2;
    // as 7 is above 6, it also opens the tutorial.
    const int count = CountBuildings(_buildingComponents, [](const BuildingComponent& b, Builnding::State s) {
        return !b.IsZone() && b.Name() != BuildingComponent::EMPTY_NAME && Builnding::IsBuilt(s);
    });
    if (EventsAnalytics* analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventMetaSimulator(
            count - 1, _isCurrentAds ? Saves::LocationBuildCountAds().Value() - 1 : 0);
    if (count > TUTORIAL_MINI_GAME_BUILT && Saves::BuildTutorialMiniGame().Value() == 0)
        Saves::BuildTutorialMiniGame().SetValue(1);
}

void LocationComponent::InitQueue() {
    GameHandleMeta* meta = _gameMeta.Get();
    if (!meta) return;
    // Busy machines are left out here but counted in UpdatePeriodic. Without a config the guest
    // start number is 0, so no guests come in the burst.
    const int free = CountBuildings(_buildingComponents, [](const BuildingComponent& b, Builnding::State s) {
        return !b.IsZone() && (s == Builnding::State::Open || s == Builnding::State::Ready);
    });
    UpdatePeriodic();
    const Jolvek::MetaConfig* config = meta->MetaConfig();
    meta->InitQueue(GuestsAtEntry(free, config ? config->NumberGuestStart() : 0));
}

void LocationComponent::UpdatePeriodic() {
    GameHandleMeta* meta = _gameMeta.Get();
    if (!meta) return;
    const int built = CountBuildings(_buildingComponents, [](const BuildingComponent&, Builnding::State s) {
        return Builnding::IsBuilt(s);
    });
    meta->PeriodicGuest(PeriodicArgument(built));
}

void LocationComponent::BuildMetaBuilding(const std::string& nameBuilding) {
    // Counted even when no entry has this name, so that the exit from the same spot still balances
    // it.
    ++_countEventMeta;
    CheckObjectBuilding(nameBuilding, false);
}

void LocationComponent::BuildMetaBuildingAds(const std::string& nameBuilding) {
    ++_countEventMeta;
    CheckObjectBuilding(nameBuilding, true);
}

void LocationComponent::CheckObjectBuilding(const std::string& nameBuilding, bool isAds) {
    const int levels = int(_location._levels.size());
    for (int i = 0; i < levels; ++i) {
        const LocationLevel* level = _location.FindLevel(i);
        if (!level) continue;
        for (const EntityData& entry : level->_entityData)
            if (entry._name == nameBuilding) {
                // Copies: configuring the button may not keep references into the plan.
                GenerateButtons(EntityData(entry), LocationLevel(*level), isAds);
                return;
            }
    }
}

void LocationComponent::GenerateButtons(const EntityData& entityData, const LocationLevel& level,
                                        bool isAds) {
    BuildButtonComponent* button = _buildButton.Get();
    if (!button) return;
    // Old handlers go first; otherwise a second spot would leave two OnBuild handlers and one
    // press would build twice.
    _buttonEvents.Clear();
    const int amount = CheckCurrency(entityData);
    // Limited to the price: 250 saved against a cost of 100 gives 100, while 40 saved gives 40.
    const int shown = std::min(amount, entityData._cost);
    button->SetDataBuild(entityData);
    button->SetLocationLevel(level);
    button->SetCost(entityData._cost);
    button->SetId(entityData._id);
    button->UpdateSkinButton(entityData._isZone, isAds);
    PriceEntry(entityData);
    button->OnButtonActivated(isAds);
    _buttonEvents += button->OnSelected.Subscribe(
        [this](int id, const LocationLevel& selected) { SelectEntity(id, selected); });
    _buttonEvents += button->OnBuild.Subscribe([this](bool full, bool ads) { BuildEntities(full, ads); });
    button->GetGameObject().SetActive(true);
    button->ToChekedBuy(shown, isAds);
    button->SetPremium(false);
    if (Engine::Animator* animator = button->_animator.Get())
        animator->SetTrigger(BuildButtonComponent::TRIGGER_OPEN);
}

void LocationComponent::BuildMetaExitBuilding(const std::string& nameBuilding) {
    (void)nameBuilding;
    // Spots may overlap: entering two makes 2, leaving one makes 1 and the button stays, leaving
    // the other makes 0 and hides it.
    if (--_countEventMeta <= 0)
        if (BuildButtonComponent* button = _buildButton.Get()) button->Hide();
}

void LocationComponent::CreateLocation(Location location, bool isNextLocationAvailable) {
    (void)isNextLocationAvailable;
    SetLocation(std::move(location));
    LoadSave();
    if (BuildButtonComponent* button = _buildButton.Get()) button->Hide();
    UpdateUIAfter(CREATE_SECONDS, true);
}

// The callback holds a plain this, so the timer is given its owner, and OnDestroy stops it by the
// same name before the pointer goes stale.
void LocationComponent::UpdateUIAfter(float seconds, bool isStart) {
    Engine::TimerOptions options;
    options.name = CLOSE_META;
    options.scene = GetGameObject().GetScene();
    options.owner = this;
    Engine::Timers::After(
        seconds, [this, isStart] { UpdateUI(isStart); }, options);
}

void LocationComponent::ShowNextLocation() {
    Engine::Object::Destroy(&GetGameObject());
}

void LocationComponent::OnDisable() {
    StopCoroutine(_completion);
}

void LocationComponent::OnDestroy() {
    Engine::Timers::Stop(CLOSE_META);
    // These handlers capture this, and the buildings, controller and button may outlive the
    // location, so the subscriptions have to end here.
    _buildingEvents.Clear();
    _metaHooks.Clear();
    _buttonEvents.Clear();
}

}  // namespace Jolvek
