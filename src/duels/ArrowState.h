#pragma once
// The direction of a running swing or sweep of the duel controls.
enum class ArrowState { None = 0, Left = 1, Right = 2 };
