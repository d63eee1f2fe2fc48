#pragma once
// A named event at a time of an animation clip. When the clip's playback
// passes the time, the animator hands the event to the receivers on its object.
#include <string>

namespace Engine {

struct AnimationEvent {
    std::string functionName;  // the operation the receivers look up
    float time = 0.0f;         // seconds into the clip
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

}  // namespace Engine
