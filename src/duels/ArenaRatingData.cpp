/*
 * Ties the names in the board's save format to the members of its two record types;
 * ArenaRatingPanel calls it when it builds a board and before SaveInformation() writes one, so it
 * may run more than once.
 */
#include "duels/ArenaRatingData.h"

#include "engine/storage/RecordType.h"

void ArenaRatingData::Register() {
    using Engine::Field;
    Engine::RecordType<InfoHeroData>::Register(
        "Jolvo.InfoHeroData", {Field("NameHero", &InfoHeroData::NameHero),
                               Field("Point", &InfoHeroData::Point), Field("SkinId", &InfoHeroData::SkinId)});
    Engine::RecordType<ArenaRatingData>::Register(
        "Jolvo.ArenaRatingData", {Field("LeagueNumber", &ArenaRatingData::LeagueNumber),
                                  Field("LastSaveDashboard", &ArenaRatingData::LastSaveDashboard),
                                  Field("InfoHeroDatas", &ArenaRatingData::InfoHeroDatas)});
}
