#pragma once
// The arena league board as saved in the file "arenaRaiting": the league
// number (always written 0), the local time of the last save and the heroes.
// Fields in this order; Register() adds the record (and InfoHeroData) to the
// save-file format.
#include <vector>

#include "duels/InfoHeroData.h"
#include "engine/core/DateTime.h"

struct ArenaRatingData {
    int LeagueNumber = 0;
    Engine::DateTime LastSaveDashboard;
    std::vector<InfoHeroData> InfoHeroDatas;

    static void Register();
    friend bool operator==(const ArenaRatingData&, const ArenaRatingData&) = default;
};
