#pragma once
// One hero of the arena league board as saved in "arenaRaiting": its name
// (the player's entry carries ArenaConfig.NamePlayer, which is how it is
// recognised), its points and the id of its portrait's skin (empty in the
// player's entry). Fields in this order; ArenaRatingData::Register() adds it
// to the save-file format.
#include <string>

struct InfoHeroData {
    std::string NameHero;
    int Point = 0;
    std::string SkinId;

    friend bool operator==(const InfoHeroData&, const InfoHeroData&) = default;
};
