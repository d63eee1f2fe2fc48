#pragma once
// The gym's hireable assistant (the component on its object, which carries a
// navigation agent and a body that trigger volumes see).
//
// Hiring: the player's tap on the assistant, or the hire panel's hire-now
// button, asks for a hire (OnBuyAuPairAds). The first hire
// (Saves.BuyAssistance 0) and every hire while rewarded ads are forced are
// granted at once; a later one after a rewarded video ("hire_assistant")
// has paid. Only the hire video's own callback grants it: a video some other
// feature showed pays nothing here. A request stays pending until it is
// granted; asking again meanwhile grants nothing more (one grant per
// request). The grant counts the hire, reports it, saves its start
// ("DataAuPair", AuPairData, local time) and raises OnBuyAuPair.
//
// A hire lasts MetaConfig.TimeBuy minutes of unscaled time; the label shows
// what is left ("4:05"), then OnEndBuyAuPair is raised and the record goes.
// A hire that is still running when the gym is entered again goes on from
// where its saved start puts it; one that ran out meanwhile is deleted.
// The work itself (bottles and dollars) is ControllerAuPair's.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/device/LocalizedString.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "gym/AuPairData.h"
#include "runner/AnimationState.h"

class BuyAssistancePanel;

class AuPair : public Engine::Behaviour {
public:
    static constexpr const char* DATA_AUPAIR_SAVE = AuPairData::DATA_AUPAIR_SAVE;
    static constexpr const char* PLACEMENT = "hire_assistant";
    // A record less than this many days old counts the free hire as used.
    static constexpr double FREE_HIRE_USED_DAYS = 200.0;

    // A hire started or was restored / the hire ended.
    Engine::Event<> OnBuyAuPair;
    Engine::Event<> OnEndBuyAuPair;
    // The assistant's body entered a fridge / stays in one (every physics step) / entered a water machine.
    Engine::Event<> OnTakeBottleForWater;
    Engine::Event<> OnStayBottleForWater;
    Engine::Event<> OnEnterWaterMachine;

    // Set in the scene.
    std::vector<Engine::Vector3> _goals;  // the patrol points, visited in order and round again
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::GameObject> _uiWorldBuy;
    Engine::Ref<Engine::GameObject> _tablet;
    Engine::Ref<Engine::GameObject> _assistancePlaneFX;
    Engine::Ref<Engine::Text> _textTime;
    Engine::LocalizedString _localizedMinutes{"{0} min"};
    std::vector<Engine::Ref<Engine::GameObject>> _bottleList;
    Engine::Ref<Engine::Transform> _positionStart;  // home; its collider is the hire zone's
    Engine::Ref<BuyAssistancePanel> _byAssistancePanel;
    Engine::Ref<Engine::GameObject> _assistanceInfoPanel;
    Engine::Ref<Engine::Text> _assistanceTime;
    Engine::Ref<Engine::GameObject> _area;
    Engine::Ref<Engine::GameObject> _assistance;
    Engine::Ref<Engine::GameObject> _assistancePoint;

    // Asks for a hire (the tap on the assistant, the hire panel's button).
    void OnBuyAuPairAds();
    // Grants the pending request; nothing without one.
    void OnGetBuyAuPair();
    // Restores a saved hire that is still running; deletes one that ran out.
    void CheckWorkAuPair();
    void OnEndAupair();
    // The developer hook: a running hire ends at once.
    void DebugUpTimeAssistance();
    // The hire's length, in minutes, on the label and the hire panel.
    void SetTime(int minutes);
    void SaveData();
    void LoadData();
    void DeleteSave();

    // The hire label's text for `remaining` seconds: "4:05" (0:00 once none are left).
    static std::string FormatRemaining(float remaining);

    void OnPlayIdleAnimation();
    // The waiting-to-be-hired animation.
    void OnPlayIdleNotBuyAnimation();
    void OnPlayWalkAnimation();
    // Plays the current pair's walk, or its idle while standing.
    void OnRestartAnimation();
    void ResetTrigger();
    void OnSwitchBottleAnimation();
    void OnSwitchIdleDefault();
    // Back home and waiting: the hire widget, the tablet and the floor effect show, the zone is on.
    void OnShowBuyAds();

    const std::vector<Engine::Ref<Engine::GameObject>>& BottleList() const { return _bottleList; }
    Engine::Transform* PositionStart() const { return _positionStart.Get(); }
    const std::vector<Engine::Vector3>& Goals() const { return _goals; }
    void SetGoals(std::vector<Engine::Vector3> goals) { _goals = std::move(goals); }
    Engine::NavMeshAgent* GetAgent() const { return _navMeshAgent.Get(); }

    // A hire is running / a request is pending.
    bool IsBuy() const { return _isBuy; }
    bool IsAds() const { return _isAds; }
    // The hire's length in minutes (set by SetTime).
    int TimeBuy() const { return _timeBuy; }
    AnimationState LastAnimation() const { return _lastAnimation; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;

private:
    // The agent of the object and the home's collider.
    void FindParts();
    void Play(AnimationState state, AnimationState recorded);
    void SetHomeCollider(bool enabled);

    Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
    std::shared_ptr<AuPairData> _saveData;
    Engine::Ref<Engine::Collider> _auPairColliderTrigger;
    AnimationState _lastAnimation = AnimationState::Idle;
    AnimationState _lastIdle = AnimationState::Idle;
    AnimationState _lastRun = AnimationState::AssistantRun;
    float _timePlay = 0.0f;
    int _timeBuy = 0;
    bool _isBuy = false;
    bool _isAds = false;
    Engine::Subscription _debugUpTime;
};
