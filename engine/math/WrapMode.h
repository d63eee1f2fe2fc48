#pragma once
// What a curve or clip does outside its keyed time range.
namespace Engine {

enum class WrapMode {
    Default = 0,  // whatever the owner's default is (curves: Clamp)
    Once = 1,     // hold the end value (same as Clamp for curves)
    Clamp = 1,
    Loop = 2,          // start over from the beginning
    PingPong = 4,      // run back and forth
    ClampForever = 8,  // hold the end value
};

}  // namespace Engine
