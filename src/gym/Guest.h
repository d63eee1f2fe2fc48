#pragma once
// A guest of the gym: the component on the guest template's root. A guest
// waiting to be used carries the tag "Guest"; the gym manager takes one with
// GetGuestSequential, which re-tags it so it is taken once. It holds the
// character's animator and the idle its controller plays when it stops.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class Guest : public Engine::Behaviour {
public:
    static constexpr const char* TAG = "Guest";
    static constexpr const char* USED_TAG = "Untagged";
    // Animator triggers.
    static constexpr const char* WALK = "Walk";
    static constexpr const char* WALK_BOTTLE = "Walk_LittleBottle";
    static constexpr const char* IDLE = "Idle";

    // Any object tagged "Guest" in the loaded scenes, re-tagged "Untagged";
    // its Guest, or null when there is none (or it has no Guest).
    static Guest* GetGuestSequential();

    // Null when the template gave none.
    Engine::Animator* GetAnimator() const { return _animatorGuest.Get(); }
    // The idle trigger played when the guest stops.
    const std::string& IdleName() const { return _idleName; }

    // Set in the template.
    Engine::Ref<Engine::Animator> _animatorGuest;
    std::string _idleName = IDLE;
};
