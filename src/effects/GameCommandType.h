#pragma once
// The kinds of scenery command. They carry no meaning of their own: a handler
// reacts to the one kind it is authored with.
#include <cstdint>

enum class GameCommandType : int32_t {
    None = 0,
    Activate = 1,
    Deactivate = 2,
    Open = 3,
    Close = 4,
    Spawn = 5,
    Destroy = 6,
    Start = 7,
    Stop = 8
};
