/*
 * Holds a league row as public members without accessors; ArenaConfig keeps the rows in a vector
 * and its getter hands them out as const. DeclareFields must name each member that the settings
 * code is to know.
 */
#pragma once
// One league row of the arena: its title, kind, lower rating bound, pictures
// (addresses of picture assets) and colours.
#include "core/settings/ArenaRatingType.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/SettingsFields.h"
#include "engine/device/LocalizedString.h"
#include "engine/math/Color.h"

namespace Jolvek {

struct ArenaConfigTypeInfo {
    Engine::LocalizedString NameTitle{};
    // A row whose kind is not set counts as Bronze, the lowest league.
    ArenaRatingType ArenaType = ArenaRatingType::Bronze;
    // The row stores no upper bound, so where a league ends can't be told from its own row.
    int RaitingPoint = 0;
    Engine::AssetReference SpriteLeagueHeroesTitle{};
    Engine::AssetReference SpriteLeagueCupTitle{};
    Engine::Color ColoringLeagueTitle{};
    Engine::Color ColoringLeague{};
    Engine::Color ColoringHeroesLeague{};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, NameTitle);
        ENGINE_SETTINGS_FIELD(f, ArenaType);
        ENGINE_SETTINGS_FIELD(f, RaitingPoint);
        ENGINE_SETTINGS_FIELD(f, SpriteLeagueHeroesTitle);
        ENGINE_SETTINGS_FIELD(f, SpriteLeagueCupTitle);
        ENGINE_SETTINGS_FIELD(f, ColoringLeagueTitle);
        ENGINE_SETTINGS_FIELD(f, ColoringLeague);
        ENGINE_SETTINGS_FIELD(f, ColoringHeroesLeague);
    }
};

}  // namespace Jolvek
