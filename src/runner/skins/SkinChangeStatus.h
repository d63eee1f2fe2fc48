#pragma once
// One queued skin change of a character.
#include <functional>
#include <string>

struct SkinChangeStatus {
    std::string skinId;
    float scale = 1.0f;                // multiplies the skin's RigScale
    bool immediateRig = false;         // instantiate the rig synchronously
    bool immediateAnimator = false;    // load the animation controller synchronously
    bool started = false;              // false until the request is taken up
    std::function<void()> onComplete;  // may be empty
};
