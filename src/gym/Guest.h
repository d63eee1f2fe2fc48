#pragma once
// A guest of the gym: the component on the guest template's root. A guest
// waiting to be used carries the tag "Guest"; the gym manager takes one with
// GetGuestSequential, which re-tags it so it is taken once. It holds the
// character's animator, the bottle in its hand, its bubbles (smile, "no
// water", "no free machine"), the equipment it shows per kind of training,
// its body's collider and rigid body (off while it trains), the navigation
// agent of its walk to the exit (off until then), and the idle its
// controller plays when it stops: a sofa area's trigger volume (`Sofa`)
// turns it into a seated idle, leaving one into a standing one.
#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "gym/AnimationPlayTraining.h"

class Guest : public Engine::Behaviour {
public:
    static constexpr const char* TAG = "Guest";
    static constexpr const char* USED_TAG = "Untagged";
    // Animator triggers.
    static constexpr const char* WALK = "Walk";
    static constexpr const char* WALK_BOTTLE = "Walk_LittleBottle";
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* IDLE_V03 = "Idle_v03";
    static constexpr const char* SEAT_SOFA = "Seat_Sofa";
    static constexpr const char* SIT_SOFA_IDLE = "Sit_sofa_idle";
    static constexpr const char* IDLE_BOTTLE = "Idle_LittleBottle";
    static constexpr const char* IDLE_ERROR = "Idle_Error";
    static constexpr const char* IDLE_BOTTLE_ERROR = "Idle_Bottle_Error";
    // The bubbles' triggers.
    static constexpr const char* SHOW_NOTIFICATION = "ShowNotification";
    static constexpr const char* SMILE = "Smile_PushUP";
    // A draw from [0, 100] below this picks the first of the two idles.
    static constexpr int SOFA_IDLE_CHANCE = 51;

    // Any object tagged "Guest" in the loaded scenes, re-tagged "Untagged";
    // its Guest, or null when there is none (or it has no Guest).
    static Guest* GetGuestSequential();

    // Takes the first animator of the object and its children when the
    // template gave one; switches the navigation agent off.
    void Awake() override;
    // Entering a sofa area picks a seated idle, leaving it a standing one.
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // Null when the template gave none.
    Engine::Animator* GetAnimator() const { return _animatorGuest.Get(); }
    // The idle trigger played when the guest stops.
    const std::string& IdleName() const { return _idleName; }
    // Switches the navigation agent on and returns it (null without one).
    Engine::NavMeshAgent* GetAgent();

    // The body's physics off (kinematic, collider off) while training, and back on.
    void HideModelGuest();
    void ShowModelGuest();
    void HideBottle();
    void GetBootle();
    // Shows the equipment of that kind of training; monkey bars keep the body
    // animated off screen.
    void SetTraining(AnimationPlayTraining training);
    void ClearEquipment();
    void GuestUpdateMesh();
    void GuestUpdateMeshOff();
    // Waits `_timeDurationOnSmile` seconds, shows the smile bubble, then
    // waits `_timeDurationOffSmile`; ends with the guest.
    void MoveSmile();
    // Hides the smile bubble.
    void MoveMoneyOff();
    // The guest leaves the gym: its object is destroyed.
    void ExitGuestToGym();
    void LoseMoney() {}

    // Set in the template.
    Engine::Ref<Engine::Animator> _animatorGuest;
    Engine::Ref<Engine::GameObject> _bottle;
    Engine::Ref<Engine::GameObject> _worldUI;
    Engine::Ref<Engine::Animator> _worldUIAnimator;
    Engine::Ref<Engine::GameObject> _worldUIBottle;
    Engine::Ref<Engine::Animator> _worldUIBottleAnimator;
    Engine::Ref<Engine::GameObject> _worldUIError;
    Engine::Ref<Engine::Animator> _worldUITakeBottleAnimator;
    float _timeDurationOnSmile = 0.5f;
    float _timeDurationOffSmile = 2.0f;
    Engine::Ref<Engine::SkinnedMeshRenderer> _guestSkin;
    std::map<AnimationPlayTraining, Engine::Ref<Engine::GameObject>> _guestEquipment;
    Engine::Ref<Engine::Collider> _guestCollider;
    Engine::Ref<Engine::Rigidbody> _rb;
    Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
    std::string _idleName = IDLE;

private:
    static Engine::Task<void> Smile(Engine::Ref<Guest> guest, Engine::CancellationToken token);
    void PickIdle(const char* below, const char* otherwise);
};
