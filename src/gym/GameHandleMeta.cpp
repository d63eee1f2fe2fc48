/*
 * Loads the last leaving time in Awake, builds the queue and gym model in Init, and from then on
 * feeds guests into that queue. The burst timers, the periodic timer and the model's event all end
 * in TrySpawn, which drops the attempt until Init has made a queue. Update handles the tap first
 * and then the working and pausing phases, whose flag TrySpawn reads. The static formulas depend
 * on their arguments alone, apart from the random draw in EnemyValue, and the getters supply them
 * with the settings and the saved levels.
 */
#include "gym/GameHandleMeta.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Timers.h"
#include "engine/ui/EventSystem.h"
#include "gym/Guest.h"

using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

// base + step x (level - 1) in 64 bits, kept within the int range.
int LevelValue(int base, int step, int level) {
    // Level 1 gives the base itself: base 10, step 5 and level 3 give 10 + 5 x 2 = 20. Each
    // operand is widened before the arithmetic, because the product of two ints can pass the int
    // range before the clamp sees it.
    const int64_t value = int64_t(base) + int64_t(step) * (int64_t(level) - 1);
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// trunc(base + step x (level - 1)) in float, as the tuning is.
float TruncLevelValue(float base, float step, int level) {
    // The fraction is dropped after the sum, not per step: base 10.5, step 2.25 and level 3 give
    // 15.0, where truncating the parts first would give 14. The subtraction is done in 64 bits so
    // that the lowest int level cannot overflow.
    return float(Engine::Mathf::TruncToInt(base + step * float(int64_t(level) - 1)));
}

}  // namespace

void GameHandleMeta::TraceGym(const char* event, Engine::Trace::Fields fields) {
    if (!Engine::Trace::Wants("gym")) return;
    // The event's name goes in first and the caller's fields are merged over it, so a field called
    // "event" would replace the name.
    Engine::Trace::Fields line = {{"event", event}};
    line.update(fields);
    Engine::Trace::Write("gym", std::move(line));
}

void GameHandleMeta::Awake() {
    Engine::SceneSingleton<GameHandleMeta>::Replace(this);
    SessionData::Register();
    // Loading at creation matters because OnDestroy, a pause and a quit each store a new leaving
    // time under the same key.
    LoadData();
}

void GameHandleMeta::Init() {
    // Starts a full working phase from now, whatever phase was running before.
    _timeBreak = Engine::Time::UnscaledTime();
    _isDontGo = false;
    std::vector<QueueInfo> seats = _waitingQueueTransforms;
    std::vector<Engine::Vector3> spots;
    // An unset spot becomes the origin instead of being skipped, so the other spots keep their
    // index.
    for (const auto& spot : _waitingQueueBottleTransforms)
        spots.push_back(spot ? spot->Position() : Engine::Vector3{});

    // Handlers from an earlier Init are dropped before the objects they listen to are replaced.
    _subscriptions.Clear();
    waitingQueue = std::make_unique<WaitingQueue>(GetGameObject().GetScene(), std::move(seats), spots,
                                                  _EntrancePosition.Get());
    // The queue's two events are heard with handlers that do nothing.
    _subscriptions += waitingQueue->OnGuestAdded.Subscribe([] {});
    _subscriptions += waitingQueue->OnGuestArrivedAtFrontOfQueueBottle.Subscribe([] {});

    // The model takes the queue by reference, so the queue has to exist first and must outlive the
    // model's use of it.
    _buildinsGYM = std::make_unique<BuildingMetaLocation>(
        *waitingQueue, _trainerDollyPositionList, spots, _metaConfig.Get(), _storage.Get(),
        _waterMachine.Get(), _fridge.Get(), _exitPosition.Get(), _waterMachinePoint.Get(),
        _waterMachinePointWait.Get());
    _subscriptions += _buildinsGYM->OnAddnewGirl.Subscribe([this] { TrySpawn(); });

    _controllerAuPair = std::make_unique<ControllerAuPair>(_auPair.Get());
    _controllerAuPair->InitAuPair(_metaConfig.Get(), _waterMachine.Get(), _waterPoint.Get(),
                                  _waterMachinePoint.Get());
}

void GameHandleMeta::InitQueue(int countGuest) {
    // A count of 3 gives attempts after 1, 2 and 3 seconds, and zero or less schedules none. These
    // timers have no name, so a second call adds to the first burst rather than restarting it.
    for (int i = 0; i < countGuest; ++i) {
        Engine::TimerOptions options;
        options.unscaled = true;
        options.scene = GetGameObject().GetScene();
        options.owner = this;
        Engine::Timers::After(
            float(i + 1), [this] { TrySpawn(); }, options);
    }
}

void GameHandleMeta::PeriodicGuest(int countGuest) {
    // Stopping comes before the settings check, so a call without settings still ends the previous
    // periodic attempts.
    Engine::Timers::Stop(QUEUE_GENERATION);
    const Jolvek::MetaConfig* config = _metaConfig.Get();
    if (!config) {
        Engine::Log::Error("GameHandleMeta: no gym settings; no periodic guests");
        return;
    }
    Engine::TimerOptions options;
    options.name = QUEUE_GENERATION;
    options.unscaled = true;
    options.scene = GetGameObject().GetScene();
    options.owner = this;
    // The period is read from the curve once, for the count passed in. A different count takes
    // effect only through another call.
    const float period = config->PerSecondCheckNewGuest().Evaluate(float(countGuest));
    Engine::Timers::Every(
        period, [this] { TrySpawn(); }, {}, options);
}

void GameHandleMeta::TrySpawn() {
    if (_isDontGo || !waitingQueue) return;
    // This test comes before the full-queue test and before anything is created, so a guest
    // already in the scene is used without spending a guest number.
    if (waitingQueue->CanAddGuest()) {
        AddGuestQueue();
        return;
    }
    // Leaving here keeps a full queue from piling up guest objects that have no place to go.
    if (waitingQueue->IsFullQueue()) return;
    Engine::GameObject* go = Engine::Instantiate(GuestTemplates);
    if (!go) return;
    go->GetTransform().SetPosition(_firstPosition ? _firstPosition->Position() : Engine::Vector3{});
    go->SetName(GetName());
    // AddGuestQueue is not handed the new object but looks for a free guest itself, so a template
    // with the wrong tag is reported here. The attempt still goes on.
    if (!go->CompareTag(Guest::TAG))
        Engine::Log::Errorf("GameHandleMeta: the guest template '{}' is not tagged \"{}\"", GuestTemplates,
                            Guest::TAG);
    AddGuestQueue();
}

void GameHandleMeta::AddGuestQueue() {
    if (!waitingQueue) return;
    Guest* guest = Guest::GetGuestSequential();
    if (!guest) return;
    auto controller = std::make_shared<ControllerGuest>(*guest);
    // Traced before the move below, which leaves the local pointer empty.
    TraceGym("spawn", {{"guest", controller->GetName()}});
    waitingQueue->AddGuest(std::move(controller));
}

std::string GameHandleMeta::GetName() {
    ++_numberGuest;
    return DEFAULT_NAME + std::to_string(_numberGuest);
}

void GameHandleMeta::Update() {
    // A long press skips the phase check for its release frame only. The phases compare stored
    // times, so a switch due then happens on the next frame.
    if (!HandleTap()) return;
    UpdatePhase();
}

bool GameHandleMeta::HandleTap() {
    // Press and release are tested separately, so a press that starts and ends within one frame
    // counts as a tap of zero length.
    if (Engine::Input::GetMouseButtonDown(0)) _timeClick = Engine::Time::GameTimeAsDouble();
    if (!Engine::Input::GetMouseButtonUp(0)) return true;
    // A millionth of a second for the rounding of the frame times.
    if (Engine::Time::GameTimeAsDouble() - _timeClick > double(DURATION_CLICK_BUILDING) + 1e-6) return false;
    const Engine::Camera* camera = _camera.Get();
    if (!camera) return true;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::MousePosition());
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit, TAP_RAY_LENGTH, Engine::LayerMask::GetMask({GUEST_UI_LAYER})))
        return true;
    Engine::Collider* collider = hit.GetCollider();
    // The collider may sit on a child of the assistant, so the component is searched for up the
    // hierarchy.
    AuPair* auPair = collider ? collider->GetGameObject().GetComponentInParent<AuPair>() : nullptr;
    if (!auPair) return true;
    TraceGym("hire", {{"object", auPair->GetGameObject().Name()}});
    auPair->OnBuyAuPairAds();
    return true;
}

void GameHandleMeta::UpdatePhase() {
    if (!waitingQueue) return;  // spawning starts with Init
    const Jolvek::MetaConfig* config = _metaConfig.Get();
    const float phase = config ? config->PerSecondBreakGuest() : Jolvek::MetaConfig{}.PerSecondBreakGuest();
    const float now = Engine::Time::UnscaledTime();
    // With a phase of 30 and a start at 100, spawning pauses on the first frame after 130. The
    // next phase is timed from that frame, so the small overshoot is not made up later.
    if (!_isDontGo && now - _timeBreak > phase) {
        _isDontGo = true;
        _timeDontGo = now;
        TraceGym("phase", {{"phase", "paused"}});
    } else if (_isDontGo && now - _timeDontGo > phase) {
        _isDontGo = false;
        _timeBreak = now;
        TraceGym("phase", {{"phase", "working"}});
    }
}

void GameHandleMeta::CloseGame() {
    for (const auto& group : _canvas)
        if (Engine::CanvasGroup* g = group.Get()) g->SetAlpha(0.0f);
}

void GameHandleMeta::SaveData() {
    // A fresh record is written and _saveData is left alone, so GetDifferentTimeLastSession keeps
    // measuring from the previous visit even after a save during this one.
    SessionData data;
    data.TimeEnd = Engine::Clock::UtcNow();
    const bool saved = Serializer::Save(DATA_SESSION_END, data);
    TraceGym("save", {{"timeEnd", data.TimeEnd.ToString("yyyy-MM-ddTHH:mm:ssZ")}, {"saved", saved}});
}

void GameHandleMeta::LoadData() {
    _saveData = Serializer::Load<SessionData>(DATA_SESSION_END);
}

void GameHandleMeta::DeleteData() {
    // Removes the stored record only. The copy loaded into _saveData stays readable, and the next
    // save writes a record again.
    Serializer::Delete(DATA_SESSION_END);
}

float GameHandleMeta::SecondsSince(Engine::DateTime saved, Engine::DateTime now) {
    const double seconds = SessionData::ToUtc(now).SecondsSince(SessionData::ToUtc(saved));
    return seconds > 0.0 ? float(seconds) : 0.0f;
}

float GameHandleMeta::GetDifferentTimeLastSession() const {
    if (!_saveData) return 0.0f;
    return SecondsSince(_saveData->TimeEnd, Engine::Clock::UtcNow());
}

Engine::DateTime GameHandleMeta::GetDataSessionEnd() const {
    return _saveData ? _saveData->TimeEndUtc() : Engine::DateTime();
}

std::string GameHandleMeta::GetStateBuildingAnalytics() const {
    if (!_isBuilding) return "no";
    if (_isMoneyBuild && _isAdsBuild) return "money+ads";
    if (_isMoneyBuild) return "money";
    if (_isAdsBuild) return "ads";
    return "no";
}

float GameHandleMeta::TrainingSeconds(const Jolvek::MetaConfig& c, int speedLevel) {
    const float max = c.SpeedTrainingPercentMax();
    // Avoids dividing by a zero maximum below.
    if (max == 0.0f) return c.TimeMinBusy();
    const float p =
        std::min(TruncLevelValue(c.SpeedTrainingPercent(), c.CoefSpeedTrainingPercent(), speedLevel), max);
    // The sum runs from minus the longest time up to minus the shortest, and the absolute value
    // turns it into seconds. With times 20 and 5, a maximum of 100 and p = 40 it is -20 + 40 x 15
    // / 100 = -14, so 14 seconds. Capping p at the maximum ends the range at 5.
    return std::fabs(-c.TimeMaxBusy() + p * (c.TimeMaxBusy() - c.TimeMinBusy()) / max);
}

float GameHandleMeta::BottleSeconds(const Jolvek::MetaConfig& c, int bottleLevel) {
    if (c.BottleSizeCountMax() == 0) return c.WaitingTakeAwayBottleMin();
    const int v = LevelValue(c.BottleSizeCount(), c.CoefbottleSizeCount(), bottleLevel);
    // Same mapping as TrainingSeconds, driven by the bottle count: times 10 and 2, a maximum of 8
    // and v = 4 give -10 + 4 x 8 / 8 = -6, so 6 seconds.
    return std::fabs(-c.WaitingTakeAwayBottleMax() +
                     float(v) * (c.WaitingTakeAwayBottleMax() - c.WaitingTakeAwayBottleMin()) /
                         float(c.BottleSizeCountMax()));
}

float GameHandleMeta::IncomeOf(const Jolvek::MetaConfig& c, int incomeLevel) {
    // The percent is cut to a whole number before it is applied: 50 dollars at 30.8 percent earn
    // 65, not 65.4.
    const float q = TruncLevelValue(c.IncomePercent(), c.CoefIncomePercent(), incomeLevel);
    return c.MoneyCompleted() + c.MoneyCompleted() * q / 100.0f;
}

float GameHandleMeta::PlayerBottleSize(const Jolvek::MetaConfig& c, int bottleLevel) {
    // The same count that BottleSeconds uses, so one saved level sets both the bottle size and the
    // wait at the fridge.
    return float(LevelValue(c.BottleSizeCount(), c.CoefbottleSizeCount(), bottleLevel));
}

int GameHandleMeta::CoolerCapacity(const Jolvek::MetaConfig& c, int coolerLevel) {
    return LevelValue(c.CoolerCapacityCount(), c.CoefCoolerCapacityCount(), coolerLevel);
}

float GameHandleMeta::EnemyValue(float base, float step, int level, Engine::Vector2 add) {
    // Base 10, step 2.5 and level 2 give 12. An add of (1.9, 4.2) draws 1, 2 or 3, so the result
    // is 13, 14 or 15.
    return TruncLevelValue(base, step, level) +
           float(Engine::Random::Shared().Range(Engine::Mathf::TruncToInt(add.x),
                                                Engine::Mathf::TruncToInt(add.y)));
}

namespace {
const Jolvek::MetaConfig& ConfigOrFallback(const Jolvek::MetaConfig* config) {
    // Built on first use and kept for the life of the program, so the returned reference stays
    // valid.
    static const Jolvek::MetaConfig fallback{};
    if (config) return *config;
    Engine::Log::Error("GameHandleMeta: no gym settings; the formulas use the fallbacks");
    return fallback;
}
}  // namespace

float GameHandleMeta::GetSpeedTimeBusy() const {
    // The level is read from the saves on each call, so an upgrade shows in the next answer with
    // nothing to refresh.
    return TrainingSeconds(ConfigOrFallback(_metaConfig.Get()), Saves::LevelUpgradeSpeedTraining().Value());
}

float GameHandleMeta::GetTimeTakeAwayBottle() const {
    return BottleSeconds(ConfigOrFallback(_metaConfig.Get()), Saves::LevelUpgradePlayerForBottle().Value());
}

float GameHandleMeta::GetIncomeLocation() const {
    return IncomeOf(ConfigOrFallback(_metaConfig.Get()), Saves::LevelUpgradeIncomeLocation().Value());
}

float GameHandleMeta::GetUpgradePlayerBottlekSize(float) const {
    return PlayerBottleSize(ConfigOrFallback(_metaConfig.Get()),
                            Saves::LevelUpgradePlayerForBottle().Value());
}

int GameHandleMeta::GetUpgradeCoolerCapacity(int) const {
    return CoolerCapacity(ConfigOrFallback(_metaConfig.Get()), Saves::LevelUpgradeCoolerCapacity().Value());
}

int GameHandleMeta::GetDamageLocation() const {
    return ConfigOrFallback(_metaConfig.Get()).GetCurrentDamage();
}

int GameHandleMeta::GetHealthLocation() const {
    return ConfigOrFallback(_metaConfig.Get()).GetCurrentHealth();
}

float GameHandleMeta::GetDamageEnemyLocation() const {
    return EnemyLocation(false);
}

float GameHandleMeta::GetHealyhEnemyLocation() const {
    return EnemyLocation(true);
}

float GameHandleMeta::EnemyLocation(bool health) const {
    const Jolvek::MetaConfig* meta = _metaConfig.Get();
    const Jolvek::ArenaConfig* arena = _arenaConfig.Get();
    // No fallback settings are used here, unlike in the player's formulas: the value needs both
    // configs, and lacking either gives 0.
    if (!meta || !arena) {
        Engine::Log::Errorf("GameHandleMeta: no gym or arena settings; the opponent's {} is 0",
                            health ? "health" : "damage");
        return 0.0f;
    }
    const int level = Saves::BattleLvl().Value();
    if (health)
        return EnemyValue(meta->HealthEnemyBattle(), meta->UpHealthEnemyBattle(), level,
                          arena->PointsRandombBattleHealthAdd());
    return EnemyValue(meta->DamageEnemyBattle(), meta->UpDamageEnemyBattle(), level,
                      arena->PointsRandombBattleDamageAdd());
}

bool GameHandleMeta::IsPointerOverUIObject() const {
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    return !Engine::EventSystem::RaycastAll({pointer.x, pointer.y}).empty();
}

void GameHandleMeta::OnApplicationPause(bool pause) {
    // Saved on the way into the pause, so the leaving time is already stored if the application
    // never resumes.
    if (pause) SaveData();
}

void GameHandleMeta::OnApplicationQuit() {
    SaveData();
}

void GameHandleMeta::OnDestroy() {
    // The leaving time is stored before anything is taken apart.
    SaveData();
    // Cleared before the model is disposed, so an event raised during the disposal cannot start a
    // spawn. The null checks below cover a manager destroyed before Init.
    _subscriptions.Clear();
    if (_controllerAuPair) _controllerAuPair->Dispose();
    if (_buildinsGYM) _buildinsGYM->Dispose();
    Engine::SceneSingleton<GameHandleMeta>::Release(this);
}
