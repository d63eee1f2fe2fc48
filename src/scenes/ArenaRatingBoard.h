#pragma once
// The arena league board as the arena's result screens and the gym's rating
// panel show it: the league title, the scrolled rows (one marker per league and
// the heroes, from the row template), and the moving frame of the player's row.
#include "duels/ArenaRatingPanel.h"
#include "engine/scene/GameObject.h"

namespace Jolvo::Scenes {

constexpr const char* ARENA_RATING_ROW_TEMPLATE = "UI/ArenaRatingRow";

// The board under `parent` (not yet built: it builds itself when enabled).
ArenaRatingPanel& BuildArenaRatingBoard(Engine::GameObject& parent);

void RegisterArenaRatingTemplates();

}  // namespace Jolvo::Scenes
