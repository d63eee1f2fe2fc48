#include "core/saves/Saves.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/saves/DateTimeConverter.h"
#include "core/saves/SavesTestStore.h"
#include "engine/core/Clock.h"

using namespace Modules::Saves;

namespace {
enum class Kind { Int, Bool, Float, Text };
struct Observed {
    std::string key;
    Kind kind;
    double number;
    std::string text;
};
Observed Observe(PrefsInt& p) {
    return {p.Key(), Kind::Int, double(p.Value()), ""};
}
Observed Observe(PrefsBool& p) {
    return {p.Key(), Kind::Bool, p.Value() ? 1.0 : 0.0, ""};
}
Observed Observe(PrefsFloat& p) {
    return {p.Key(), Kind::Float, double(p.Value()), ""};
}
Observed Observe(PrefsString& p) {
    return {p.Key(), Kind::Text, 0.0, p.Value()};
}

struct Row {
    const char* property;
    const char* key;
    Kind kind;
    double number;
    const char* text;
};

class SavesTest : public SavesTestStore {};
}  // namespace

TEST_F(SavesTest, EveryKeyHasItsDefaultAndTypeAfterFirstStart) {
    const Row rows[] = {
        {"PrivacyPolicy", "PrivacyPolicy", Kind::Int, 0, ""},
        {"SoundSetting", "SoundSetting", Kind::Int, 1, ""},
        {"VibrationSetting", "VibrationSetting", Kind::Int, 1, ""},
        {"SoftCurrency", "SoftCurrency", Kind::Int, 0, ""},
        {"HardCurrency", "HardCurrency", Kind::Int, 0, ""},
        {"LevelComplete", "Level", Kind::Int, 0, ""},
        {"ChestKeys", "ChestKeys", Kind::Int, 0, ""},
        {"ChestPremiumItemOpened", "ChestPremiumItemOpenedKeys", Kind::Int, 0, ""},
        {"ApplicationVersion", "CurrentApplicationVersion", Kind::Text, 0, ""},
        {"RewardVideoCount", "RewardVideoCount", Kind::Int, 0, ""},
        {"InterstitialVideoCount", "InterstitialVideoCount", Kind::Int, 0, ""},
        {"SelectedStoreItem", "SelectedStoreItem", Kind::Text, 0, ""},
        {"GameLaunchedNumber", "GameLaunchedNumber", Kind::Int, 0, ""},
        {"LevelDollarsAnalytics", "LevelDollarsAnalytics", Kind::Int, 1, ""},
        {"DollarStorageCurrency", "DollarStorageCurrency", Kind::Int, 0, ""},
        {"DollarCurrencyFull", "DollarCurrencyFull", Kind::Int, 300, ""},
        {"DollarCurrency", "DollarCurrency", Kind::Int, 300, ""},
        {"DiamondCurrency", "DiamondCurrency", Kind::Int, 0, ""},
        {"BuyAssistance", "BuyAssistance", Kind::Int, 0, ""},
        {"BattleSceneLoad", "BattleSceneLoad", Kind::Int, 0, ""},
        {"BattleLvl", "BattleLvl", Kind::Int, 1, ""},
        {"UnaccountedPoints", "UnaccountedPoints", Kind::Int, 0, ""},
        {"SelectedTrySkinItem", "SelectedTrySkinItem", Kind::Text, 0, ""},
        {"CurrentLevelAutoGenerate", "CurrentLevelAutoGenerate", Kind::Int, 0, ""},
        {"LevelTrySkin", "LevelTrySkin", Kind::Int, 0, ""},
        {"LevelWinMiniGame", "LevelWinMiniGame", Kind::Int, 0, ""},
        {"LevelBossHammer", "LevelBossHammer", Kind::Int, 0, ""},
        {"ShowedTrySkin", "ShowedTrySkin", Kind::Int, 0, ""},
        {"BuildTutorialNew", "BuildTutorialNew", Kind::Int, 0, ""},
        {"BuildTutorialMiniGame", "BuildTutorialMiniGame", Kind::Int, 0, ""},
        {"BuildTutorialUpgrade", "BuildTutorialUpgrade", Kind::Int, 0, ""},
        {"LocationBuildComplete", "LocationBuildComplete", Kind::Int, 0, ""},
        {"LevelUpgradePushForce", "LevelUpgradeHumans", Kind::Int, 1, ""},
        {"LevelUpgradeWalls", "LevelUpgradeWells", Kind::Int, 1, ""},
        {"LevelUpgradeIncomeLocation", "LevelUpgradeIncomeLocation", Kind::Int, 1, ""},
        {"LevelUpgradeHealthLocation", "LevelUpgradeHealthLocation", Kind::Int, 1, ""},
        {"LevelUpgradeDamageLocation", "LevelUpgradeDamageLocation", Kind::Int, 1, ""},
        {"LevelUpgradeSpeedTraining", "LevelUpgradeSpeedTraining", Kind::Int, 1, ""},
        {"LevelUpgradeCoolerCapacity", "LevelUpgradeCoolerCapacity", Kind::Int, 1, ""},
        {"LevelUpgradePlayerForBottle", "LevelUpgradePlayerForBottle", Kind::Int, 1, ""},
        {"LevelUpgradeIncomeLocationLvl", "LevelUpgradeIncomeLocationLvl", Kind::Int, 1, ""},
        {"LevelUpgradeHealthLocationLvl", "LevelUpgradeHealthLocationLvl", Kind::Int, 1, ""},
        {"LevelUpgradeDamageLocationLvl", "LevelUpgradeDamageLocationLvl", Kind::Int, 1, ""},
        {"LevelUpgradeSpeedTrainingLvl", "LevelUpgradeSpeedTrainingLvl", Kind::Int, 1, ""},
        {"LevelUpgradeCoolerCapacityLvl", "LevelUpgradeCoolerCapacityLvl", Kind::Int, 1, ""},
        {"LevelUpgradePlayerForBottleLvl", "LevelUpgradePlayerForBottleLvl", Kind::Int, 1, ""},
        {"UpgradesMadeOnFinish", "UpgradesMadeOnFinish", Kind::Int, 0, ""},
        {"UpgradeShownOnFinishLast", "UpgradeShownOnFinishLast", Kind::Int, -99, ""},
        {"UpgradeMostRecent", "UpgradeMostRecent", Kind::Int, -99, ""},
        {"LocationBuildCountAds", "LocationBuildCountAds", Kind::Int, 2, ""},
        {"LocationBuildCountCurentAds", "LocationBuildCountCurentAds", Kind::Int, 0, ""},
        {"LocationBuildCountTwoAds", "LocationBuildCountTwoAds", Kind::Int, 0, ""},
        {"ShowedTrySkinLvl", "ShowedTrySkinLvl", Kind::Int, 0, ""},
        {"FinishWellDestroyed", "FinishWellDestroyed", Kind::Int, 0, ""},
        {"DidUpgradeThisLevel", "DidUpgradeThisLevel", Kind::Int, 0, ""},
        {"Location", "Location", Kind::Text, 0, ""},
        {"GiftLastId", "GiftLastId", Kind::Text, 0, ""},
        {"GiftSkinId", "GiftSkinId", Kind::Text, 0, ""},
        {"OpenLocation", "OpenLocation", Kind::Int, 0, ""},
        {"FightAssComplete", "FightAssComplete", Kind::Int, 0, ""},
        {"EnemySkinValue", "EnemySkinValue", Kind::Int, 0, ""},
        {"EnemySkinSetup", "EnemySkinSetup", Kind::Text, 0, "Enemy_1"},
        {"GiftProgress", "GiftProgress", Kind::Float, 0, ""},
        {"ForceRewardedAds", "ForceRewardedAds", Kind::Int, 0, ""},
        {"LevelCountTapToPlay", "LevelCountTapToPlay", Kind::Int, 0, ""},
        {"GiftFirstComplete", "GiftFirstComplete", Kind::Int, 0, ""},
        {"SkinWin", "SkinWin", Kind::Int, 0, ""},
        {"RateUs", "RateUs", Kind::Int, 0, ""},
        {"LocalizationPanel", "LocalizationPanel", Kind::Int, 0, ""},
        {"BattlesStartedCount", "BattlesStartedCount", Kind::Int, 0, ""},
        {"_interstitialsShownToday", "InterstitialsShownToday", Kind::Int, 0, ""},
        {"_interstitialRecordedDay", "InterstitialRecordedDay", Kind::Text, 0, ""},
        {"ValueFinishUpgradeConfig", "ValueFinishUpgradeConfig", Kind::Text, 0, "boost_off"},
        {"ValueTutorOnIdle", "ValueTutorOnIdle", Kind::Text, 0, "tutor_show"},
        {"ValueBeamFail", "ValueBeamFail", Kind::Text, 0, "beam_can_fail"},
        {"ValueBildAds", "ValueBildAds", Kind::Text, 0, "no_money_ads"},
        {"ValueBossEnd", "ValueBossEnd", Kind::Text, 0, "end_old"},
        {"ValueMetaLevel", "ValueMetaLevel", Kind::Text, 0, "level_d"},
        {"ValueAutoGenerate", "ValueAutoGenerate", Kind::Text, 0, "generator_off"},
        {"ValueAnimation", "ValueAnimation", Kind::Text, 0, "old"},
        {"ValueRateUsType", "ValueRateUsType", Kind::Text, 0, "nativeRateUs_off"},
        {"ValueRateUs", "ValueRateUs", Kind::Text, 0, "3"},
        {"PeriodGift", "PeriodGift", Kind::Text, 0, "gift_period_d"},
        {"PeriodShowBoss", "PeriodShowBoss", Kind::Text, 0, "period_3"},
        {"InterstitialAdsPlacementLevel", "InterstitialAdsPlacementLevel", Kind::Text, 0, "int_after_lvl_3"},
        {"InterstitialAdsPlacementBossFreeWin", "InterstitialAdsPlacementBossFreeWin", Kind::Text, 0,
         "boss_win_free"},
        {"InterstitialAdsPlacementBeforeWin", "InterstitialAdsPlacementBeforeWin", Kind::Text, 0,
         "int_before_win"},
        {"InstantStart", "ValueInstantStart", Kind::Bool, 0, ""},
        {"OptionalMetaTutor", "ValueOptionalMetaTutor", Kind::Bool, 0, ""},
        {"MetaExpensive", "ValueMetaExpensive", Kind::Bool, 0, ""},
        {"ShorterLevels", "ValueShorterLevels", Kind::Text, 0, "default_off"},
        {"BothAdUpgrades", "ValueBothAdUpgrades", Kind::Text, 0, "default_off"},
        {"BossFightChangePeriod", "ValueBossFightChangePeriod", Kind::Int, 0, ""},
        {"EasierLevels", "ValueEasierLevels", Kind::Bool, 0, ""},
        {"EasierTrampoline", "ValueEasierTrampoline", Kind::Bool, 0, ""},
        {"EasierPole", "ValueEasierPole", Kind::Bool, 0, ""},
    };
    const std::map<std::string, std::function<Observed()>> wrappers = {
        {"PrivacyPolicy", [] { return Observe(Saves::PrivacyPolicy()); }},
        {"SoundSetting", [] { return Observe(Saves::SoundSetting()); }},
        {"VibrationSetting", [] { return Observe(Saves::VibrationSetting()); }},
        {"SoftCurrency", [] { return Observe(Saves::SoftCurrency()); }},
        {"HardCurrency", [] { return Observe(Saves::HardCurrency()); }},
        {"LevelComplete", [] { return Observe(Saves::LevelComplete()); }},
        {"ChestKeys", [] { return Observe(Saves::ChestKeys()); }},
        {"ChestPremiumItemOpened", [] { return Observe(Saves::ChestPremiumItemOpened()); }},
        {"ApplicationVersion", [] { return Observe(Saves::ApplicationVersion()); }},
        {"RewardVideoCount", [] { return Observe(Saves::RewardVideoCount()); }},
        {"InterstitialVideoCount", [] { return Observe(Saves::InterstitialVideoCount()); }},
        {"SelectedStoreItem", [] { return Observe(Saves::SelectedStoreItem()); }},
        {"GameLaunchedNumber", [] { return Observe(Saves::GameLaunchedNumber()); }},
        {"LevelDollarsAnalytics", [] { return Observe(Saves::LevelDollarsAnalytics()); }},
        {"DollarStorageCurrency", [] { return Observe(Saves::DollarStorageCurrency()); }},
        {"DollarCurrencyFull", [] { return Observe(Saves::DollarCurrencyFull()); }},
        {"DollarCurrency", [] { return Observe(Saves::DollarCurrency()); }},
        {"DiamondCurrency", [] { return Observe(Saves::DiamondCurrency()); }},
        {"BuyAssistance", [] { return Observe(Saves::BuyAssistance()); }},
        {"BattleSceneLoad", [] { return Observe(Saves::BattleSceneLoad()); }},
        {"BattleLvl", [] { return Observe(Saves::BattleLvl()); }},
        {"UnaccountedPoints", [] { return Observe(Saves::UnaccountedPoints()); }},
        {"SelectedTrySkinItem", [] { return Observe(Saves::SelectedTrySkinItem()); }},
        {"CurrentLevelAutoGenerate", [] { return Observe(Saves::CurrentLevelAutoGenerate()); }},
        {"LevelTrySkin", [] { return Observe(Saves::LevelTrySkin()); }},
        {"LevelWinMiniGame", [] { return Observe(Saves::LevelWinMiniGame()); }},
        {"LevelBossHammer", [] { return Observe(Saves::LevelBossHammer()); }},
        {"ShowedTrySkin", [] { return Observe(Saves::ShowedTrySkin()); }},
        {"BuildTutorialNew", [] { return Observe(Saves::BuildTutorialNew()); }},
        {"BuildTutorialMiniGame", [] { return Observe(Saves::BuildTutorialMiniGame()); }},
        {"BuildTutorialUpgrade", [] { return Observe(Saves::BuildTutorialUpgrade()); }},
        {"LocationBuildComplete", [] { return Observe(Saves::LocationBuildComplete()); }},
        {"LevelUpgradePushForce", [] { return Observe(Saves::LevelUpgradePushForce()); }},
        {"LevelUpgradeWalls", [] { return Observe(Saves::LevelUpgradeWalls()); }},
        {"LevelUpgradeIncomeLocation", [] { return Observe(Saves::LevelUpgradeIncomeLocation()); }},
        {"LevelUpgradeHealthLocation", [] { return Observe(Saves::LevelUpgradeHealthLocation()); }},
        {"LevelUpgradeDamageLocation", [] { return Observe(Saves::LevelUpgradeDamageLocation()); }},
        {"LevelUpgradeSpeedTraining", [] { return Observe(Saves::LevelUpgradeSpeedTraining()); }},
        {"LevelUpgradeCoolerCapacity", [] { return Observe(Saves::LevelUpgradeCoolerCapacity()); }},
        {"LevelUpgradePlayerForBottle", [] { return Observe(Saves::LevelUpgradePlayerForBottle()); }},
        {"LevelUpgradeIncomeLocationLvl", [] { return Observe(Saves::LevelUpgradeIncomeLocationLvl()); }},
        {"LevelUpgradeHealthLocationLvl", [] { return Observe(Saves::LevelUpgradeHealthLocationLvl()); }},
        {"LevelUpgradeDamageLocationLvl", [] { return Observe(Saves::LevelUpgradeDamageLocationLvl()); }},
        {"LevelUpgradeSpeedTrainingLvl", [] { return Observe(Saves::LevelUpgradeSpeedTrainingLvl()); }},
        {"LevelUpgradeCoolerCapacityLvl", [] { return Observe(Saves::LevelUpgradeCoolerCapacityLvl()); }},
        {"LevelUpgradePlayerForBottleLvl", [] { return Observe(Saves::LevelUpgradePlayerForBottleLvl()); }},
        {"UpgradesMadeOnFinish", [] { return Observe(Saves::UpgradesMadeOnFinish()); }},
        {"UpgradeShownOnFinishLast", [] { return Observe(Saves::UpgradeShownOnFinishLast()); }},
        {"UpgradeMostRecent", [] { return Observe(Saves::UpgradeMostRecent()); }},
        {"LocationBuildCountAds", [] { return Observe(Saves::LocationBuildCountAds()); }},
        {"LocationBuildCountCurentAds", [] { return Observe(Saves::LocationBuildCountCurentAds()); }},
        {"LocationBuildCountTwoAds", [] { return Observe(Saves::LocationBuildCountTwoAds()); }},
        {"ShowedTrySkinLvl", [] { return Observe(Saves::ShowedTrySkinLvl()); }},
        {"FinishWellDestroyed", [] { return Observe(Saves::FinishWellDestroyed()); }},
        {"DidUpgradeThisLevel", [] { return Observe(Saves::DidUpgradeThisLevel()); }},
        {"Location", [] { return Observe(Saves::Location()); }},
        {"GiftLastId", [] { return Observe(Saves::GiftLastId()); }},
        {"GiftSkinId", [] { return Observe(Saves::GiftSkinId()); }},
        {"OpenLocation", [] { return Observe(Saves::OpenLocation()); }},
        {"FightAssComplete", [] { return Observe(Saves::FightAssComplete()); }},
        {"EnemySkinValue", [] { return Observe(Saves::EnemySkinValue()); }},
        {"EnemySkinSetup", [] { return Observe(Saves::EnemySkinSetup()); }},
        {"GiftProgress", [] { return Observe(Saves::GiftProgress()); }},
        {"ForceRewardedAds", [] { return Observe(Saves::ForceRewardedAds()); }},
        {"LevelCountTapToPlay", [] { return Observe(Saves::LevelCountTapToPlay()); }},
        {"GiftFirstComplete", [] { return Observe(Saves::GiftFirstComplete()); }},
        {"SkinWin", [] { return Observe(Saves::SkinWin()); }},
        {"RateUs", [] { return Observe(Saves::RateUs()); }},
        {"LocalizationPanel", [] { return Observe(Saves::LocalizationPanel()); }},
        {"BattlesStartedCount", [] { return Observe(Saves::BattlesStartedCount()); }},
        {"_interstitialsShownToday", [] { return Observe(Saves::_interstitialsShownToday()); }},
        {"_interstitialRecordedDay", [] { return Observe(Saves::_interstitialRecordedDay()); }},
        {"ValueFinishUpgradeConfig", [] { return Observe(Saves::ValueFinishUpgradeConfig()); }},
        {"ValueTutorOnIdle", [] { return Observe(Saves::ValueTutorOnIdle()); }},
        {"ValueBeamFail", [] { return Observe(Saves::ValueBeamFail()); }},
        {"ValueBildAds", [] { return Observe(Saves::ValueBildAds()); }},
        {"ValueBossEnd", [] { return Observe(Saves::ValueBossEnd()); }},
        {"ValueMetaLevel", [] { return Observe(Saves::ValueMetaLevel()); }},
        {"ValueAutoGenerate", [] { return Observe(Saves::ValueAutoGenerate()); }},
        {"ValueAnimation", [] { return Observe(Saves::ValueAnimation()); }},
        {"ValueRateUsType", [] { return Observe(Saves::ValueRateUsType()); }},
        {"ValueRateUs", [] { return Observe(Saves::ValueRateUs()); }},
        {"PeriodGift", [] { return Observe(Saves::PeriodGift()); }},
        {"PeriodShowBoss", [] { return Observe(Saves::PeriodShowBoss()); }},
        {"InterstitialAdsPlacementLevel", [] { return Observe(Saves::InterstitialAdsPlacementLevel()); }},
        {"InterstitialAdsPlacementBossFreeWin",
         [] { return Observe(Saves::InterstitialAdsPlacementBossFreeWin()); }},
        {"InterstitialAdsPlacementBeforeWin",
         [] { return Observe(Saves::InterstitialAdsPlacementBeforeWin()); }},
        {"InstantStart", [] { return Observe(Saves::InstantStart()); }},
        {"OptionalMetaTutor", [] { return Observe(Saves::OptionalMetaTutor()); }},
        {"MetaExpensive", [] { return Observe(Saves::MetaExpensive()); }},
        {"ShorterLevels", [] { return Observe(Saves::ShorterLevels()); }},
        {"BothAdUpgrades", [] { return Observe(Saves::BothAdUpgrades()); }},
        {"BossFightChangePeriod", [] { return Observe(Saves::BossFightChangePeriod()); }},
        {"EasierLevels", [] { return Observe(Saves::EasierLevels()); }},
        {"EasierTrampoline", [] { return Observe(Saves::EasierTrampoline()); }},
        {"EasierPole", [] { return Observe(Saves::EasierPole()); }},
    };
    ASSERT_EQ(std::size(rows), wrappers.size());
    for (const Row& r : rows) {
        Observed o = wrappers.at(r.property)();
        EXPECT_EQ(o.key, r.key) << r.property;
        EXPECT_EQ(int(o.kind), int(r.kind)) << r.property;
        EXPECT_DOUBLE_EQ(o.number, r.number) << r.property;
        EXPECT_EQ(o.text, r.text) << r.property;
        // Non-zero numbers, true flags and every text are written back at creation.
        bool written = r.kind == Kind::Text || r.number != 0.0;
        EXPECT_EQ(PrefsStore::HasKey(r.key), written) << r.key;
    }
}

TEST_F(SavesTest, WrappersWriteOnlyRealChangesAndFlushAtOnce) {
    std::vector<int> seen;
    auto s = Saves::SoftCurrency().OnChanged.Subscribe([&](int v) { seen.push_back(v); });
    int flushes = FlushCount();
    Saves::SoftCurrency().SetValue(0);
    Saves::SoftCurrency().Add(0);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(FlushCount(), flushes);
    Saves::SoftCurrency().Add(250);
    EXPECT_EQ(seen, (std::vector<int>{250}));
    EXPECT_EQ(FlushCount(), flushes + 1);
    EXPECT_EQ(PrefsStore::Read("SoftCurrency", 0), 250);
}

TEST_F(SavesTest, StoredFlagAndTextsRoundTrip) {
    PrefsStore::Write("ValueEasierLevels", 5);
    PrefsStore::Write("SelectedStoreItem", std::string("Skin_3"));
    Saves::ResetCache();
    EXPECT_TRUE(Saves::EasierLevels().Value());
    EXPECT_EQ(PrefsStore::Read("ValueEasierLevels", 0), 1);  // written back as 1
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Skin_3");
    PrefsString fresh("SomeNewText");
    EXPECT_TRUE(PrefsStore::HasKey("SomeNewText"));  // a missing text is written, empty included
    EXPECT_EQ(PrefsStore::Read("SomeNewText", std::string("x")), "");
}

TEST_F(SavesTest, FirstTimeKeysAndStoreItemLocks) {
    EXPECT_TRUE(Saves::IsFirstApplicationStart());
    EXPECT_FALSE(Saves::IsFirstApplicationStart());
    EXPECT_TRUE(Saves::IsFirstVibrationInit());
    EXPECT_FALSE(Saves::IsFirstVibrationInit());

    struct Item {
        std::string id;
        bool locked;
        int weight;
        const std::string& Id() const { return id; }
        bool IsLocked() const { return locked; }
        int Weight() const { return weight; }
    };
    auto prefs = Saves::StoreItem(Item{"Skin_1", false, 30});
    EXPECT_FALSE(prefs.IsLocked());
    EXPECT_EQ(PrefsStore::Read("Skin_1", 0), 1);
    // Later settings say locked: the stored state stays.
    EXPECT_FALSE(Saves::StoreItem(Item{"Skin_1", true, 30}).IsLocked());
    EXPECT_TRUE(Saves::StoreItem(Item{"Skin_2", true, 30}).IsLocked());
    prefs.SetIsLocked(true);
    EXPECT_TRUE(prefs.IsLocked());
    EXPECT_TRUE(Saves::IsWeightItem(Item{"a", true, 30}, 30));
    EXPECT_FALSE(Saves::IsWeightItem(Item{"a", true, 31}, 30));
}

TEST_F(SavesTest, TextDecoders) {
    struct Case {
        PrefsString& (*wrapper)();
        const char* text;
        std::function<int()> decode;
        int expected;
    };
    const Case cases[] = {
        {&Saves::PeriodShowBoss, "period_4", [] { return Saves::GetPeriodShowBoss(); }, 4},
        {&Saves::PeriodShowBoss, "Period_4", [] { return Saves::GetPeriodShowBoss(); }, 3},
        {&Saves::PeriodShowBoss, "period_5", [] { return Saves::GetPeriodShowBoss(); }, 5},
        {&Saves::ValueBossEnd, "new_violet", [] { return Saves::GetNumberValueBossEnd(); }, 2},
        {&Saves::ValueBossEnd, "other", [] { return Saves::GetNumberValueBossEnd(); }, 0},
        {&Saves::InterstitialAdsPlacementLevel, "int_after_lvl_1",
         [] { return Saves::GetNumberInterstitialLevel(); }, 1},
        {&Saves::InterstitialAdsPlacementLevel, "", [] { return Saves::GetNumberInterstitialLevel(); }, 3},
        {&Saves::ValueAutoGenerate, "", [] { return int(Saves::IsAutoGenerateCheck()); }, 1},
        {&Saves::ValueAutoGenerate, "generator_off", [] { return int(Saves::IsAutoGenerateCheck()); }, 0},
        {&Saves::ValueBildAds, "no_money_off", [] { return int(Saves::IsBuildingAds()); }, 0},
        {&Saves::ValueAnimation, "new", [] { return int(Saves::IsAnimationOldValue()); }, 0},
        {&Saves::InterstitialAdsPlacementBeforeWin, "before_win",
         [] { return int(Saves::IsInterstitialAdsPlacementBeforeWin()); }, 1},
        {&Saves::InterstitialAdsPlacementBossFreeWin, "boss_win_ads",
         [] { return int(Saves::IsInterstitialAdsPlacementBossFreeWin()); }, 0},
    };
    for (const auto& c : cases) {
        c.wrapper().SetValue(c.text);
        EXPECT_EQ(c.decode(), c.expected) << c.text;
    }
}

TEST_F(SavesTest, RateUsLevelIsACheckedDecimalInteger) {
    EXPECT_EQ(Saves::GetNumberLevelRateUs(), 3);  // the default text "3"
    struct Case {
        const char* text;
        int expected;
    } cases[] = {{"7", 7},
                 {"12", 12},
                 {"+5", 5},
                 {"-2", -2},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483648LL},
                 {"2147483648", 3},
                 {"99999999999", 3},
                 {"often", 3},
                 {"", 3},
                 {" 4", 3},
                 {"4 ", 3},
                 {"4.0", 3},
                 {"+-5", 3},
                 {"++5", 3},
                 {"-", 3},
                 {"+", 3},
                 {"0x10", 3}};
    for (auto c : cases) {
        Saves::ValueRateUs().SetValue(c.text);
        EXPECT_EQ(Saves::GetNumberLevelRateUs(), c.expected) << "'" << c.text << "'";
    }
}

TEST_F(SavesTest, GiftMetaLevelAndFinishUpgradeDecoders) {
    struct Gift {
        const char* text;
        Engine::Vector4 expected;
    };
    for (const Gift& g : {Gift{"gift_period_6", {6, 6, 17, 17}}, Gift{"gift_period_3", {3, 3, 34, 34}},
                          Gift{"gift_period_d", {5, 6, 20, 17}}, Gift{"gift_period_9", {5, 6, 20, 17}}}) {
        Saves::PeriodGift().SetValue(g.text);
        EXPECT_EQ(Saves::GetPeriodGift(), g.expected) << g.text;
    }
    struct Meta {
        const char* text;
        int expected;
        bool old;
    };
    for (const Meta& m : {Meta{"level_d", 6, true}, Meta{"level_12", 11, false}, Meta{"lev1el_2", 11, false},
                          Meta{"no digits", 6, false}, Meta{"level_99999999999", 6, false}}) {
        Saves::ValueMetaLevel().SetValue(m.text);
        bool old = !m.old;
        EXPECT_EQ(Saves::GetMetaLevel(old), m.expected) << m.text;
        EXPECT_EQ(old, m.old) << m.text;
    }
    struct Finish {
        const char* text;
        bool allowed;
        int first, count;
    };
    for (const Finish& f : {Finish{"boost_off", false, -1, -1}, Finish{"boost", false, -1, -1},
                            Finish{"x_3", false, -1, -1}, Finish{"boost_5_3", true, 5, 3},
                            Finish{"a_b_3_2", true, 3, 2}, Finish{"boost_5_99999999999", false, -1, -1}}) {
        Saves::ValueFinishUpgradeConfig().SetValue(f.text);
        int first = -1, count = -1;
        EXPECT_EQ(Saves::IsFinishUpgradeAllowed(first, count), f.allowed) << f.text;
        EXPECT_EQ(first, f.first) << f.text;
        EXPECT_EQ(count, f.count) << f.text;
    }
}

TEST_F(SavesTest, WatchedInterstitialsCountInA24HourWindow) {
    Saves::AddWatchedInterstitial();  // nothing recorded: a new window
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 1);
    Clock().Advance(23 * 3600);
    Saves::AddWatchedInterstitial();
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 2);
    Clock().Advance(3600);  // exactly 24 hours counts as inside
    Saves::AddWatchedInterstitial();
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 3);
    Clock().Advance(120);
    Saves::AddWatchedInterstitial();
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 1);
    // A recorded moment in the future (clock moved back) starts a new window.
    Saves::_interstitialRecordedDay().SetValue(
        DateTimeConverter::DateToString(Engine::Clock::Now().AddDays(3)));
    Saves::_interstitialsShownToday().SetValue(7);
    Saves::AddWatchedInterstitial();
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 1);
    Saves::_interstitialRecordedDay().SetValue("garbage");
    Saves::_interstitialsShownToday().SetValue(7);
    Saves::AddWatchedInterstitial();
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 1);
}
