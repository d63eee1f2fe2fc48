#pragma once
// The gym's manager, one per gym scene (Instance() is the current one, null
// once it is destroyed). It
// - builds the gym's simulation when the location is ready (Init): the guest
//   queue, the gym model and the assistant's controller;
// - spawns guests: a burst at entry (InitQueue), a periodic attempt while the
//   gym is open (PeriodicGuest, the periodic call "QueueGeneration"), and one
//   each time the model raises OnAddnewGirl; attempts are dropped during the
//   pause phase (working and pausing alternate every PerSecondBreakGuest
//   seconds of unscaled time);
// - turns a tap (a press of at most DURATION_CLICK_BUILDING seconds) on the
//   assistant, ray cast against the layer "GuestUI", into its hire request;
// - saves the moment the gym is left ("DataSsessionEnd", SessionData) when it
//   is destroyed, when the application pauses or quits, and when the leaving
//   flow asks; the next entry reads it at creation for the offline progress;
// - answers the gym's formulas and keeps the visit's flags for analytics.
//
// The leaving time is UTC and a clock turned back gives an offline time of 0,
// so moving the phone's clock earns nothing and a time-zone change costs
// nothing. A zero maximum in the two mapped formulas gives their minimum.
#include <memory>
#include <string>
#include <vector>

#include "core/settings/ArenaConfig.h"
#include "core/settings/MetaConfig.h"
#include "core/settings/NameEnemy.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/camera/Camera.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Trace.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "gym/AuPair.h"
#include "gym/BuildingMetaLocation.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/ControllerAuPair.h"
#include "gym/Fridge.h"
#include "gym/QueueInfo.h"
#include "gym/SessionData.h"
#include "gym/SmoothPathTranier.h"
#include "gym/WaitingQueue.h"
#include "gym/WaterMachine.h"

class GameHandleMeta : public Engine::Behaviour {
public:
    static constexpr float DURATION_CLICK_BUILDING = 0.2f;
    static constexpr const char* DATA_SESSION_END = "DataSsessionEnd";
    static constexpr const char* DEFAULT_NAME = "Guest_";
    static constexpr const char* QUEUE_GENERATION = "QueueGeneration";
    static constexpr const char* GUEST_UI_LAYER = "GuestUI";
    static constexpr float TAP_RAY_LENGTH = 10000.0f;

    // Set in the scene.
    std::string GuestTemplates;  // the guest template's address; its root is tagged "Guest"
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<AuPair> _auPair;
    Engine::Ref<BunchOfMoneyStorage> _storage;
    SettingsAssetRef<Jolvek::MetaConfig> _metaConfig;
    SettingsAssetRef<Jolvek::ArenaConfig> _arenaConfig;
    SettingsAssetRef<NameEnemy> _nameConfig;
    Engine::Ref<WaterMachine> _waterMachine;
    Engine::Ref<Fridge> _fridge;
    std::vector<QueueInfo> _waitingQueueTransforms;
    std::vector<Engine::Ref<Engine::Transform>> _waitingQueueBottleTransforms;  // front spot first
    Engine::Ref<Engine::Transform> _firstPosition;
    Engine::Ref<Engine::Transform> _exitPosition;
    Engine::Ref<Engine::Transform> _EntrancePosition;
    Engine::Ref<Engine::Transform> _waterMachinePoint;
    Engine::Ref<Engine::Transform> _waterMachinePointWait;
    Engine::Ref<Engine::Transform> _waterPoint;
    std::vector<SmoothPathTranier> _trainerDollyPositionList;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _canvas;

    static GameHandleMeta* Instance() { return Engine::SceneSingleton<GameHandleMeta>::Current(); }
    // One trace line of kind "gym" with the event's name and its fields.
    static void TraceGym(const char* event, Engine::Trace::Fields fields = Engine::Trace::Fields::object());

    const Jolvek::MetaConfig* MetaConfig() const { return _metaConfig.Get(); }
    const NameEnemy* NameConfig() const { return _nameConfig.Get(); }

    // Builds the queue, the gym model and the assistant's controller; spawning starts working.
    void Init();
    // Schedules countGuest spawn attempts, the i-th (from 0) after i + 1 seconds.
    void InitQueue(int countGuest);
    // Restarts the periodic spawn attempt with the period PerSecondCheckNewGuest(countGuest).
    void PeriodicGuest(int countGuest);
    // Fades the gym's interface groups out.
    void CloseGame();
    void SaveBackData() { SaveData(); }
    // Saves SessionData with TimeEnd = now (UTC).
    void SaveData();
    void LoadData();
    void DeleteData();
    void DeleteSave() { DeleteData(); }
    // Seconds from the loaded leaving time to now; 0 without a record or when the clock went back.
    float GetDifferentTimeLastSession() const;
    // The loaded leaving time in UTC (only meaningful when a record was loaded).
    Engine::DateTime GetDataSessionEnd() const;
    bool HasSessionData() const { return _saveData != nullptr; }
    // "money+ads", "money", "ads" or "no".
    std::string GetStateBuildingAnalytics() const;

    float GetSpeedTimeBusy() const;
    float GetTimeTakeAwayBottle() const;
    float GetIncomeLocation() const;
    // The argument is not used.
    float GetUpgradePlayerBottlekSize(float bootleSize) const;
    // The argument is not used.
    int GetUpgradeCoolerCapacity(int capacityCooler) const;
    int GetDamageLocation() const;
    int GetHealthLocation() const;
    // The arena opponent's damage and health, a new random part each call.
    float GetDamageEnemyLocation() const;
    float GetHealyhEnemyLocation() const;

    // Takes a free guest object (tagged "Guest") and adds it to the queue.
    void AddGuestQueue();
    // "Guest_" followed by the next guest number.
    std::string GetName();
    bool IsPointerOverUIObject() const;

    // The formulas on explicit values, L being the saved upgrade level concerned.
    // A training: from TimeMaxBusy at percent 0 to TimeMinBusy at SpeedTrainingPercentMax.
    static float TrainingSeconds(const Jolvek::MetaConfig& config, int speedLevel);
    // Per bottle at the fridge: from WaitingTakeAwayBottleMax down by the bottle count (not capped).
    static float BottleSeconds(const Jolvek::MetaConfig& config, int bottleLevel);
    // Dollars of one training: MoneyCompleted raised by the income percent.
    static float IncomeOf(const Jolvek::MetaConfig& config, int incomeLevel);
    static float PlayerBottleSize(const Jolvek::MetaConfig& config, int bottleLevel);
    static int CoolerCapacity(const Jolvek::MetaConfig& config, int coolerLevel);
    // trunc(base + step x (level - 1)) + a draw from [trunc(add.x), trunc(add.y)),
    // in float; the draw's bounds saturate at the int range.
    static float EnemyValue(float base, float step, int level, Engine::Vector2 add);
    // Seconds from `saved` to `now`, both taken in UTC; 0 when `now` is earlier.
    static float SecondsSince(Engine::DateTime saved, Engine::DateTime now);

    // Flags set by the gym during a visit, reported when it is left.
    bool IsUnlock() const { return _isUnlock; }
    void SetIsUnlock(bool v) { _isUnlock = v; }
    bool IsBuilding() const { return _isBuilding; }
    void SetIsBuilding(bool v) { _isBuilding = v; }
    bool IsMoneyBuild() const { return _isMoneyBuild; }
    void SetIsMoneyBuild(bool v) { _isMoneyBuild = v; }
    bool IsAdsBuild() const { return _isAdsBuild; }
    void SetIsAdsBuild(bool v) { _isAdsBuild = v; }
    bool IsUpgrade() const { return _isUpgrade; }
    void SetIsUpgrade(bool v) { _isUpgrade = v; }
    bool IsCollectMoney() const { return _isCollectMoney; }
    void SetIsCollectMoney(bool v) { _isCollectMoney = v; }
    bool IsCoolerUpload() const { return _isCoolerUpload; }
    void SetIsCoolerUpload(bool v) { _isCoolerUpload = v; }

    // The simulation Init built (null before).
    WaitingQueue* GetWaitingQueue() const { return waitingQueue.get(); }
    BuildingMetaLocation* BuildinsGYM() const { return _buildinsGYM.get(); }
    ControllerAuPair* GetControllerAuPair() const { return _controllerAuPair.get(); }
    // Spawning is in its pause phase.
    bool IsDontGo() const { return _isDontGo; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // One spawn attempt: dropped while paused; a free guest object is used before a new one is made.
    void TrySpawn();
    // A press released within DURATION_CLICK_BUILDING hires the assistant hit; false for a longer press.
    bool HandleTap();
    void UpdatePhase();
    float EnemyLocation(bool health) const;

    std::unique_ptr<WaitingQueue> waitingQueue;
    std::unique_ptr<BuildingMetaLocation> _buildinsGYM;
    std::unique_ptr<ControllerAuPair> _controllerAuPair;
    std::shared_ptr<SessionData> _saveData;
    Engine::Subscriptions _subscriptions;
    int _numberGuest = 0;
    float _timeBreak = 0.0f;
    // In double: a press is timed to the frame, also late in a session.
    double _timeClick = 0.0;
    float _timeDontGo = 0.0f;
    bool _isDontGo = false;
    bool _isUnlock = false;
    bool _isBuilding = false;
    bool _isMoneyBuild = false;
    bool _isAdsBuild = false;
    bool _isUpgrade = false;
    bool _isCollectMoney = false;
    bool _isCoolerUpload = false;
};
