#pragma once
// Every small saved value of the game, each a typed wrapper bound to one
// preference key. All wrappers are created together, in table order, on the
// first use of any of them; each change is written through and flushed at once.
// Also decodes the remote switches stored as texts.
#include <memory>
#include <string>

#include "core/saves/PrefsBool.h"
#include "core/saves/PrefsFloat.h"
#include "core/saves/PrefsInt.h"
#include "core/saves/PrefsString.h"
#include "core/saves/StoreItemPrefs.h"
#include "engine/math/Vector4.h"

namespace Modules::Saves {

class Saves {
public:
    static PrefsInt& PrivacyPolicy();
    static PrefsInt& SoundSetting();
    static PrefsInt& VibrationSetting();
    static PrefsInt& SoftCurrency();
    static PrefsInt& HardCurrency();
    static PrefsInt& LevelComplete();
    static PrefsInt& ChestKeys();
    static PrefsInt& ChestPremiumItemOpened();
    static PrefsString& ApplicationVersion();
    static PrefsInt& RewardVideoCount();
    static PrefsInt& InterstitialVideoCount();
    static PrefsString& SelectedStoreItem();
    static PrefsInt& GameLaunchedNumber();
    static PrefsInt& LevelDollarsAnalytics();
    static PrefsInt& DollarStorageCurrency();
    static PrefsInt& DollarCurrencyFull();
    static PrefsInt& DollarCurrency();
    static PrefsInt& DiamondCurrency();
    static PrefsInt& BuyAssistance();
    static PrefsInt& BattleSceneLoad();
    static PrefsInt& BattleLvl();
    static PrefsInt& UnaccountedPoints();
    static PrefsString& SelectedTrySkinItem();
    static PrefsInt& CurrentLevelAutoGenerate();
    static PrefsInt& LevelTrySkin();
    static PrefsInt& LevelWinMiniGame();
    static PrefsInt& LevelBossHammer();
    static PrefsInt& ShowedTrySkin();
    static PrefsInt& BuildTutorialNew();
    static PrefsInt& BuildTutorialMiniGame();
    static PrefsInt& BuildTutorialUpgrade();
    static PrefsInt& LocationBuildComplete();
    static PrefsInt& LevelUpgradePushForce();
    static PrefsInt& LevelUpgradeWalls();
    static PrefsInt& LevelUpgradeIncomeLocation();
    static PrefsInt& LevelUpgradeHealthLocation();
    static PrefsInt& LevelUpgradeDamageLocation();
    static PrefsInt& LevelUpgradeSpeedTraining();
    static PrefsInt& LevelUpgradeCoolerCapacity();
    static PrefsInt& LevelUpgradePlayerForBottle();
    static PrefsInt& LevelUpgradeIncomeLocationLvl();
    static PrefsInt& LevelUpgradeHealthLocationLvl();
    static PrefsInt& LevelUpgradeDamageLocationLvl();
    static PrefsInt& LevelUpgradeSpeedTrainingLvl();
    static PrefsInt& LevelUpgradeCoolerCapacityLvl();
    static PrefsInt& LevelUpgradePlayerForBottleLvl();
    static PrefsInt& UpgradesMadeOnFinish();
    static PrefsInt& UpgradeShownOnFinishLast();
    static PrefsInt& UpgradeMostRecent();
    static PrefsInt& LocationBuildCountAds();
    static PrefsInt& LocationBuildCountCurentAds();
    static PrefsInt& LocationBuildCountTwoAds();
    static PrefsInt& ShowedTrySkinLvl();
    static PrefsInt& FinishWellDestroyed();
    static PrefsInt& DidUpgradeThisLevel();
    static PrefsString& Location();
    static PrefsString& GiftLastId();
    static PrefsString& GiftSkinId();
    static PrefsInt& OpenLocation();
    static PrefsInt& FightAssComplete();
    static PrefsInt& EnemySkinValue();
    static PrefsString& EnemySkinSetup();
    static PrefsFloat& GiftProgress();
    static PrefsInt& ForceRewardedAds();
    static PrefsInt& LevelCountTapToPlay();
    static PrefsInt& GiftFirstComplete();
    static PrefsInt& SkinWin();
    static PrefsInt& RateUs();
    static PrefsInt& LocalizationPanel();
    static PrefsInt& BattlesStartedCount();
    static PrefsInt& _interstitialsShownToday();
    static PrefsString& _interstitialRecordedDay();
    static PrefsString& ValueFinishUpgradeConfig();
    static PrefsString& ValueTutorOnIdle();
    static PrefsString& ValueBeamFail();
    static PrefsString& ValueBildAds();
    static PrefsString& ValueBossEnd();
    static PrefsString& ValueMetaLevel();
    static PrefsString& ValueAutoGenerate();
    static PrefsString& ValueAnimation();
    static PrefsString& ValueRateUsType();
    static PrefsString& ValueRateUs();
    static PrefsString& PeriodGift();
    static PrefsString& PeriodShowBoss();
    static PrefsString& InterstitialAdsPlacementLevel();
    static PrefsString& InterstitialAdsPlacementBossFreeWin();
    static PrefsString& InterstitialAdsPlacementBeforeWin();
    static PrefsBool& InstantStart();
    static PrefsBool& OptionalMetaTutor();
    static PrefsBool& MetaExpensive();
    static PrefsString& ShorterLevels();
    static PrefsString& BothAdUpgrades();
    static PrefsInt& BossFightChangePeriod();
    static PrefsBool& EasierLevels();
    static PrefsBool& EasierTrampoline();
    static PrefsBool& EasierPole();

    // A store item's saved lock state (its two keys are created on first sight).
    // Item: anything with Id() and IsLocked() (the store's item settings).
    template <class Item>
    static StoreItemPrefs StoreItem(const Item& item) {
        return StoreItemPrefs(item.Id(), item.IsLocked());
    }
    // A weighted store item passes when its weight is at most `weight`.
    template <class WeightedItem>
    static bool IsWeightItem(const WeightedItem& item, int weight) {
        return item.Weight() <= weight;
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
