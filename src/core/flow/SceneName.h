#pragma once
// The game's scenes by build index.
enum class SceneName { Loading = 0, Game = 1, Location = 2, MiniGameFightPalm = 3, MiniGameFightPalmV2 = 4 };
