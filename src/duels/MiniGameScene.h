#pragma once
// The arena scene's screens, by their index in UIMiniGame's panels.
enum class MiniGameScene { Game = 0, Win = 1, Lose = 2 };
