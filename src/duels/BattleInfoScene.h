#pragma once
// The chosen arena battle, saved as the file "BATTLE_INFO" by the gym's battle
// card and read by the duel panel, the arena's enemy and the arena duel.
// Fields in this order; Register() adds the record (and the enumeration and
// the localised name it holds) to the save-file format, once.
#include <string>

#include "core/flow/SceneName.h"
#include "engine/device/LocalizedString.h"

struct BattleInfoScene {
    // A localised text as the save file holds it: the term, then the display
    // options for right-to-left languages.
    struct LocalizedName {
        std::string mTerm;
        bool mRTL_IgnoreArabicFix = false;
        bool mRTL_ConvertNumbers = false;
        bool m_DontLocalizeParameters = false;
        int mRTL_MaxLineLength = 0;

        Engine::LocalizedString ToLocalizedString() const { return Engine::LocalizedString(mTerm); }
        friend bool operator==(const LocalizedName&, const LocalizedName&) = default;
    };

    static constexpr const char* FILE_NAME = "BATTLE_INFO";

    SceneName NameScene = SceneName::MiniGameFightPalm;
    LocalizedName BattleName;
    int CoastBattle = 0;
    int HealthEnemy = 0;
    int DamageEnemy = 0;
    std::string SkinEnemy;
    std::string NameEnemy;

    static void Register();
    friend bool operator==(const BattleInfoScene&, const BattleInfoScene&) = default;
};
