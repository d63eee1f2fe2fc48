#pragma once
// One finger on the screen during one frame. Positions are screen pixels,
// origin at the bottom-left corner, y upward.
#include "engine/math/Vector2.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 rawPosition;     // where the finger first touched
    Vector2 deltaPosition;   // movement since the previous frame
    float deltaTime = 0.0f;  // seconds since the previous change
    int tapCount = 1;
};

}  // namespace Engine
