#pragma once
// Whether the runner camera has been set up for the level's character.
enum class StateCamera { None = 0, Setup = 1 };
