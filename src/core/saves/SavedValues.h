#pragma once
// The table of every small saved value: wrapper type, property name, preference
// key, the value when the key is missing and, for an integer, optionally its
// range (min, max; a stored value outside it is clamped with a log line).
// Saves' declarations, its values, its accessors and the key-table test all
// come from this one table, so a new saved value is one line here. Keys are
// stored names: never change one. The values are created in table order.
namespace Modules::Saves {
// The range of level counts: far beyond any player, far enough below the int
// limit that level numbers computed from a count (count + 1, a strip of
// upcoming levels) cannot overflow.
inline constexpr int LEVEL_MAX = 100000000;
}  // namespace Modules::Saves

// clang-format off
#define JOLVO_SAVED_VALUES(X) \
    X(PrefsInt, PrivacyPolicy, "PrivacyPolicy", 0) \
    X(PrefsInt, SoundSetting, "SoundSetting", 1) \
    X(PrefsInt, VibrationSetting, "VibrationSetting", 1) \
    X(PrefsInt, SoftCurrency, "SoftCurrency", 0) \
    X(PrefsInt, HardCurrency, "HardCurrency", 0) \
    X(PrefsInt, LevelComplete, "Level", 0, 0, LEVEL_MAX) \
    X(PrefsInt, ChestKeys, "ChestKeys", 0) \
    X(PrefsInt, ChestPremiumItemOpened, "ChestPremiumItemOpenedKeys", 0) \
    X(PrefsString, ApplicationVersion, "CurrentApplicationVersion", "") \
    X(PrefsInt, RewardVideoCount, "RewardVideoCount", 0) \
    X(PrefsInt, InterstitialVideoCount, "InterstitialVideoCount", 0) \
    X(PrefsString, SelectedStoreItem, "SelectedStoreItem", "") \
    X(PrefsInt, GameLaunchedNumber, "GameLaunchedNumber", 0) \
    X(PrefsInt, LevelDollarsAnalytics, "LevelDollarsAnalytics", 1) \
    X(PrefsInt, DollarStorageCurrency, "DollarStorageCurrency", 0) \
    X(PrefsInt, DollarCurrencyFull, "DollarCurrencyFull", 300) \
    X(PrefsInt, DollarCurrency, "DollarCurrency", 300) \
    X(PrefsInt, DiamondCurrency, "DiamondCurrency", 0) \
    X(PrefsInt, BuyAssistance, "BuyAssistance", 0) \
    X(PrefsInt, BattleSceneLoad, "BattleSceneLoad", 0) \
    X(PrefsInt, BattleLvl, "BattleLvl", 1) \
    X(PrefsInt, UnaccountedPoints, "UnaccountedPoints", 0) \
    X(PrefsString, SelectedTrySkinItem, "SelectedTrySkinItem", "") \
    X(PrefsInt, CurrentLevelAutoGenerate, "CurrentLevelAutoGenerate", 0) \
    X(PrefsInt, LevelTrySkin, "LevelTrySkin", 0) \
    X(PrefsInt, LevelWinMiniGame, "LevelWinMiniGame", 0) \
    X(PrefsInt, LevelBossHammer, "LevelBossHammer", 0) \
    X(PrefsInt, ShowedTrySkin, "ShowedTrySkin", 0) \
    X(PrefsInt, BuildTutorialNew, "BuildTutorialNew", 0) \
    X(PrefsInt, BuildTutorialMiniGame, "BuildTutorialMiniGame", 0) \
    X(PrefsInt, BuildTutorialUpgrade, "BuildTutorialUpgrade", 0) \
    X(PrefsInt, LocationBuildComplete, "LocationBuildComplete", 0) \
    X(PrefsInt, LevelUpgradePushForce, "LevelUpgradeHumans", 1) \
    X(PrefsInt, LevelUpgradeWalls, "LevelUpgradeWells", 1) \
    X(PrefsInt, LevelUpgradeIncomeLocation, "LevelUpgradeIncomeLocation", 1) \
    X(PrefsInt, LevelUpgradeHealthLocation, "LevelUpgradeHealthLocation", 1) \
    X(PrefsInt, LevelUpgradeDamageLocation, "LevelUpgradeDamageLocation", 1) \
    X(PrefsInt, LevelUpgradeSpeedTraining, "LevelUpgradeSpeedTraining", 1) \
    X(PrefsInt, LevelUpgradeCoolerCapacity, "LevelUpgradeCoolerCapacity", 1) \
    X(PrefsInt, LevelUpgradePlayerForBottle, "LevelUpgradePlayerForBottle", 1) \
    X(PrefsInt, LevelUpgradeIncomeLocationLvl, "LevelUpgradeIncomeLocationLvl", 1) \
    X(PrefsInt, LevelUpgradeHealthLocationLvl, "LevelUpgradeHealthLocationLvl", 1) \
    X(PrefsInt, LevelUpgradeDamageLocationLvl, "LevelUpgradeDamageLocationLvl", 1) \
    X(PrefsInt, LevelUpgradeSpeedTrainingLvl, "LevelUpgradeSpeedTrainingLvl", 1) \
    X(PrefsInt, LevelUpgradeCoolerCapacityLvl, "LevelUpgradeCoolerCapacityLvl", 1) \
    X(PrefsInt, LevelUpgradePlayerForBottleLvl, "LevelUpgradePlayerForBottleLvl", 1) \
    X(PrefsInt, UpgradesMadeOnFinish, "UpgradesMadeOnFinish", 0) \
    X(PrefsInt, UpgradeShownOnFinishLast, "UpgradeShownOnFinishLast", -99) \
    X(PrefsInt, UpgradeMostRecent, "UpgradeMostRecent", -99) \
    X(PrefsInt, LocationBuildCountAds, "LocationBuildCountAds", 2) \
    X(PrefsInt, LocationBuildCountCurentAds, "LocationBuildCountCurentAds", 0) \
    X(PrefsInt, LocationBuildCountTwoAds, "LocationBuildCountTwoAds", 0) \
    X(PrefsInt, ShowedTrySkinLvl, "ShowedTrySkinLvl", 0) \
    X(PrefsInt, FinishWellDestroyed, "FinishWellDestroyed", 0) \
    X(PrefsInt, DidUpgradeThisLevel, "DidUpgradeThisLevel", 0) \
    X(PrefsString, Location, "Location", "") \
    X(PrefsString, GiftLastId, "GiftLastId", "") \
    X(PrefsString, GiftSkinId, "GiftSkinId", "") \
    X(PrefsInt, OpenLocation, "OpenLocation", 0) \
    X(PrefsInt, FightAssComplete, "FightAssComplete", 0) \
    X(PrefsInt, EnemySkinValue, "EnemySkinValue", 0) \
    X(PrefsString, EnemySkinSetup, "EnemySkinSetup", "Enemy_1") \
    X(PrefsFloat, GiftProgress, "GiftProgress", 0.0f) \
    X(PrefsInt, ForceRewardedAds, "ForceRewardedAds", 0) \
    X(PrefsInt, LevelCountTapToPlay, "LevelCountTapToPlay", 0) \
    X(PrefsInt, GiftFirstComplete, "GiftFirstComplete", 0) \
    X(PrefsInt, SkinWin, "SkinWin", 0) \
    X(PrefsInt, RateUs, "RateUs", 0) \
    X(PrefsInt, LocalizationPanel, "LocalizationPanel", 0) \
    X(PrefsInt, BattlesStartedCount, "BattlesStartedCount", 0) \
    X(PrefsInt, _interstitialsShownToday, "InterstitialsShownToday", 0) \
    X(PrefsString, _interstitialRecordedDay, "InterstitialRecordedDay", "") \
    X(PrefsString, ValueFinishUpgradeConfig, "ValueFinishUpgradeConfig", "boost_off") \
    X(PrefsString, ValueTutorOnIdle, "ValueTutorOnIdle", "tutor_show") \
    X(PrefsString, ValueBeamFail, "ValueBeamFail", "beam_can_fail") \
    X(PrefsString, ValueBildAds, "ValueBildAds", "no_money_ads") \
    X(PrefsString, ValueBossEnd, "ValueBossEnd", "end_old") \
    X(PrefsString, ValueMetaLevel, "ValueMetaLevel", "level_d") \
    X(PrefsString, ValueAutoGenerate, "ValueAutoGenerate", "generator_off") \
    X(PrefsString, ValueAnimation, "ValueAnimation", "old") \
    X(PrefsString, ValueRateUsType, "ValueRateUsType", "nativeRateUs_off") \
    X(PrefsString, ValueRateUs, "ValueRateUs", "3") \
    X(PrefsString, PeriodGift, "PeriodGift", "gift_period_d") \
    X(PrefsString, PeriodShowBoss, "PeriodShowBoss", "period_3") \
    X(PrefsString, InterstitialAdsPlacementLevel, "InterstitialAdsPlacementLevel", "int_after_lvl_3") \
    X(PrefsString, InterstitialAdsPlacementBossFreeWin, "InterstitialAdsPlacementBossFreeWin", "boss_win_free") \
    X(PrefsString, InterstitialAdsPlacementBeforeWin, "InterstitialAdsPlacementBeforeWin", "int_before_win") \
    X(PrefsBool, InstantStart, "ValueInstantStart", false) \
    X(PrefsBool, OptionalMetaTutor, "ValueOptionalMetaTutor", false) \
    X(PrefsBool, MetaExpensive, "ValueMetaExpensive", false) \
    X(PrefsString, ShorterLevels, "ValueShorterLevels", "default_off") \
    X(PrefsString, BothAdUpgrades, "ValueBothAdUpgrades", "default_off") \
    X(PrefsInt, BossFightChangePeriod, "ValueBossFightChangePeriod", 0) \
    X(PrefsBool, EasierLevels, "ValueEasierLevels", false) \
    X(PrefsBool, EasierTrampoline, "ValueEasierTrampoline", false) \
    X(PrefsBool, EasierPole, "ValueEasierPole", false)
// clang-format on
