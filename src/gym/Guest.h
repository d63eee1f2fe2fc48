#pragma once
// A guest of the gym: the component on the guest template's root. A guest
// waiting to be used carries the tag "Guest"; the gym manager takes one with
// GetGuestSequential, which re-tags it so it is taken once.
#include "engine/scene/Behaviour.h"

class Guest : public Engine::Behaviour {
public:
    static constexpr const char* TAG = "Guest";
    static constexpr const char* USED_TAG = "Untagged";

    // Any object tagged "Guest" in the loaded scenes, re-tagged "Untagged";
    // its Guest, or null when there is none (or it has no Guest).
    static Guest* GetGuestSequential();
};
