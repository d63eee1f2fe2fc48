#pragma once
// Every small saved value of the game, each a typed wrapper bound to one
// preference key, as listed in SavedValues.h. All wrappers are created together, in table order, on the
// first use of any of them; each change is written through and flushed at once.
// Also decodes the remote switches stored as texts.
#include <memory>
#include <string>

#include "core/saves/PrefsBool.h"
#include "core/saves/PrefsFloat.h"
#include "core/saves/PrefsInt.h"
#include "core/saves/PrefsString.h"
#include "core/saves/SavedValues.h"
#include "core/saves/StoreItemPrefs.h"
#include "engine/math/Vector4.h"

namespace Modules::Saves {

class Saves {
public:
#define JOLVO_SAVED_VALUE_DECLARATION(Type, Name, Key, ...) static Type& Name();
    JOLVO_SAVED_VALUES(JOLVO_SAVED_VALUE_DECLARATION)
#undef JOLVO_SAVED_VALUE_DECLARATION

    // A store item's saved lock state (its two keys are created on first sight).
    // Item: anything with Id() and IsLocked() (the store's item settings).
    template <class Item>
    static StoreItemPrefs StoreItem(const Item& item) {
        return StoreItemPrefs(item.Id(), item.IsLocked());
    }
    // A weighted store item passes when its weight is at most `roll` (equal
    // passes). The weight is the item's own Weight(), else what an
    // ItemWeight(item) beside the item's type gives (the store's: 0 for an item
    // without a weight).
    template <class Item>
    static bool IsWeightItem(const Item& item, int roll) {
        if constexpr (requires { item.Weight(); })
            return item.Weight() <= roll;
        else
            return ItemWeight(item) <= roll;
    }

    // True on the first call after installation only (writes its key without a flush).
    static bool IsFirstApplicationStart();
    static bool IsFirstVibrationInit();

    static bool IsBuildingAds();
    static int GetNumberValueBossEnd();
    static bool IsAnimationOldValue();
    static int GetNumberInterstitialLevel();
    static int GetPeriodShowBoss();
    static bool IsAutoGenerateCheck();
    static bool IsInterstitialAdsPlacementBeforeWin();
    static bool IsInterstitialAdsPlacementBossFreeWin();
    // (first-phase levels, later period, first-phase step, later step).
    static Engine::Vector4 GetPeriodGift();
    // The LevelComplete value from which the gym is open.
    static int GetMetaLevel(bool& isOldConfig);
    // Outputs are written only when the result is true.
    static bool IsFinishUpgradeAllowed(int& firstLevel, int& showNextUpgradeLevelsCount);

    // The rate-us level: ValueRateUs as a checked decimal integer, 3 when it does not parse.
    static int GetNumberLevelRateUs();
    // A checked decimal integer: digits with an optional sign; an overflow does not parse.
    static bool TryParseInt(const std::string& text, int& out);

    // Counts one interstitial into the current 24-hour window.
    static void AddWatchedInterstitial();

    // Drops every wrapper; the next use builds them again from the store.
    // For restarts of the host and for tests.
    static void ResetCache();

private:
    struct Values;
    static Values& Data();
    static std::unique_ptr<Values>& Holder();
};

}  // namespace Modules::Saves
