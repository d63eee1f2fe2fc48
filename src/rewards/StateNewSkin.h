#pragma once
// The keep panel's progress: nothing yet, the tried skin kept (the panel moves
// on by itself), or done (the next panel opened).
enum class StateNewSkin { None = 0, Get = 1, Complete = 2 };
