#pragma once
// The direction of the character's last size change (Down selects the shrink easing).
enum class StateAssGrow { None = 0, Up = 1, Down = 2 };
