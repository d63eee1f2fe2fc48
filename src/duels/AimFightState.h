#pragma once
// The aiming control's sweep: none, the first (horizontal) or the second (vertical).
enum class AimFightState { None = 0, Horizontal = 1, Vertical = 2 };
