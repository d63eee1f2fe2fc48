#include "core/saves/Saves.h"

#include <charconv>
#include <memory>
#include <vector>

#include "core/saves/DateTimeConverter.h"
#include "engine/core/Clock.h"

namespace Modules::Saves {

struct Saves::Values {
    PrefsInt PrivacyPolicy{"PrivacyPolicy", 0};
    PrefsInt SoundSetting{"SoundSetting", 1};
    PrefsInt VibrationSetting{"VibrationSetting", 1};
    PrefsInt SoftCurrency{"SoftCurrency", 0};
    PrefsInt HardCurrency{"HardCurrency", 0};
    PrefsInt LevelComplete{"Level", 0};
    PrefsInt ChestKeys{"ChestKeys", 0};
    PrefsInt ChestPremiumItemOpened{"ChestPremiumItemOpenedKeys", 0};
    PrefsString ApplicationVersion{"CurrentApplicationVersion", ""};
    PrefsInt RewardVideoCount{"RewardVideoCount", 0};
    PrefsInt InterstitialVideoCount{"InterstitialVideoCount", 0};
    PrefsString SelectedStoreItem{"SelectedStoreItem", ""};
    PrefsInt GameLaunchedNumber{"GameLaunchedNumber", 0};
    PrefsInt LevelDollarsAnalytics{"LevelDollarsAnalytics", 1};
    PrefsInt DollarStorageCurrency{"DollarStorageCurrency", 0};
    PrefsInt DollarCurrencyFull{"DollarCurrencyFull", 300};
    PrefsInt DollarCurrency{"DollarCurrency", 300};
    PrefsInt DiamondCurrency{"DiamondCurrency", 0};
    PrefsInt BuyAssistance{"BuyAssistance", 0};
    PrefsInt BattleSceneLoad{"BattleSceneLoad", 0};
    PrefsInt BattleLvl{"BattleLvl", 1};
    PrefsInt UnaccountedPoints{"UnaccountedPoints", 0};
    PrefsString SelectedTrySkinItem{"SelectedTrySkinItem", ""};
    PrefsInt CurrentLevelAutoGenerate{"CurrentLevelAutoGenerate", 0};
    PrefsInt LevelTrySkin{"LevelTrySkin", 0};
    PrefsInt LevelWinMiniGame{"LevelWinMiniGame", 0};
    PrefsInt LevelBossHammer{"LevelBossHammer", 0};
    PrefsInt ShowedTrySkin{"ShowedTrySkin", 0};
    PrefsInt BuildTutorialNew{"BuildTutorialNew", 0};
    PrefsInt BuildTutorialMiniGame{"BuildTutorialMiniGame", 0};
    PrefsInt BuildTutorialUpgrade{"BuildTutorialUpgrade", 0};
    PrefsInt LocationBuildComplete{"LocationBuildComplete", 0};
    PrefsInt LevelUpgradePushForce{"LevelUpgradeHumans", 1};
    PrefsInt LevelUpgradeWalls{"LevelUpgradeWells", 1};
    PrefsInt LevelUpgradeIncomeLocation{"LevelUpgradeIncomeLocation", 1};
    PrefsInt LevelUpgradeHealthLocation{"LevelUpgradeHealthLocation", 1};
    PrefsInt LevelUpgradeDamageLocation{"LevelUpgradeDamageLocation", 1};
    PrefsInt LevelUpgradeSpeedTraining{"LevelUpgradeSpeedTraining", 1};
    PrefsInt LevelUpgradeCoolerCapacity{"LevelUpgradeCoolerCapacity", 1};
    PrefsInt LevelUpgradePlayerForBottle{"LevelUpgradePlayerForBottle", 1};
    PrefsInt LevelUpgradeIncomeLocationLvl{"LevelUpgradeIncomeLocationLvl", 1};
    PrefsInt LevelUpgradeHealthLocationLvl{"LevelUpgradeHealthLocationLvl", 1};
    PrefsInt LevelUpgradeDamageLocationLvl{"LevelUpgradeDamageLocationLvl", 1};
    PrefsInt LevelUpgradeSpeedTrainingLvl{"LevelUpgradeSpeedTrainingLvl", 1};
    PrefsInt LevelUpgradeCoolerCapacityLvl{"LevelUpgradeCoolerCapacityLvl", 1};
    PrefsInt LevelUpgradePlayerForBottleLvl{"LevelUpgradePlayerForBottleLvl", 1};
    PrefsInt UpgradesMadeOnFinish{"UpgradesMadeOnFinish", 0};
    PrefsInt UpgradeShownOnFinishLast{"UpgradeShownOnFinishLast", -99};
    PrefsInt UpgradeMostRecent{"UpgradeMostRecent", -99};
    PrefsInt LocationBuildCountAds{"LocationBuildCountAds", 2};
    PrefsInt LocationBuildCountCurentAds{"LocationBuildCountCurentAds", 0};
    PrefsInt LocationBuildCountTwoAds{"LocationBuildCountTwoAds", 0};
    PrefsInt ShowedTrySkinLvl{"ShowedTrySkinLvl", 0};
    PrefsInt FinishWellDestroyed{"FinishWellDestroyed", 0};
    PrefsInt DidUpgradeThisLevel{"DidUpgradeThisLevel", 0};
    PrefsString Location{"Location", ""};
    PrefsString GiftLastId{"GiftLastId", ""};
    PrefsString GiftSkinId{"GiftSkinId", ""};
    PrefsInt OpenLocation{"OpenLocation", 0};
    PrefsInt FightAssComplete{"FightAssComplete", 0};
    PrefsInt EnemySkinValue{"EnemySkinValue", 0};
    PrefsString EnemySkinSetup{"EnemySkinSetup", "Enemy_1"};
    PrefsFloat GiftProgress{"GiftProgress", 0.0f};
    PrefsInt ForceRewardedAds{"ForceRewardedAds", 0};
    PrefsInt LevelCountTapToPlay{"LevelCountTapToPlay", 0};
    PrefsInt GiftFirstComplete{"GiftFirstComplete", 0};
    PrefsInt SkinWin{"SkinWin", 0};
    PrefsInt RateUs{"RateUs", 0};
    PrefsInt LocalizationPanel{"LocalizationPanel", 0};
    PrefsInt BattlesStartedCount{"BattlesStartedCount", 0};
    PrefsInt _interstitialsShownToday{"InterstitialsShownToday", 0};
    PrefsString _interstitialRecordedDay{"InterstitialRecordedDay", ""};
    PrefsString ValueFinishUpgradeConfig{"ValueFinishUpgradeConfig", "boost_off"};
    PrefsString ValueTutorOnIdle{"ValueTutorOnIdle", "tutor_show"};
    PrefsString ValueBeamFail{"ValueBeamFail", "beam_can_fail"};
    PrefsString ValueBildAds{"ValueBildAds", "no_money_ads"};
    PrefsString ValueBossEnd{"ValueBossEnd", "end_old"};
    PrefsString ValueMetaLevel{"ValueMetaLevel", "level_d"};
    PrefsString ValueAutoGenerate{"ValueAutoGenerate", "generator_off"};
    PrefsString ValueAnimation{"ValueAnimation", "old"};
    PrefsString ValueRateUsType{"ValueRateUsType", "nativeRateUs_off"};
    PrefsString ValueRateUs{"ValueRateUs", "3"};
    PrefsString PeriodGift{"PeriodGift", "gift_period_d"};
    PrefsString PeriodShowBoss{"PeriodShowBoss", "period_3"};
    PrefsString InterstitialAdsPlacementLevel{"InterstitialAdsPlacementLevel", "int_after_lvl_3"};
    PrefsString InterstitialAdsPlacementBossFreeWin{"InterstitialAdsPlacementBossFreeWin", "boss_win_free"};
    PrefsString InterstitialAdsPlacementBeforeWin{"InterstitialAdsPlacementBeforeWin", "int_before_win"};
    PrefsBool InstantStart{"ValueInstantStart", false};
    PrefsBool OptionalMetaTutor{"ValueOptionalMetaTutor", false};
    PrefsBool MetaExpensive{"ValueMetaExpensive", false};
    PrefsString ShorterLevels{"ValueShorterLevels", "default_off"};
    PrefsString BothAdUpgrades{"ValueBothAdUpgrades", "default_off"};
    PrefsInt BossFightChangePeriod{"ValueBossFightChangePeriod", 0};
    PrefsBool EasierLevels{"ValueEasierLevels", false};
    PrefsBool EasierTrampoline{"ValueEasierTrampoline", false};
    PrefsBool EasierPole{"ValueEasierPole", false};
};

namespace {

// A checked decimal integer: digits with an optional sign, no overflow.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+') ++begin;
    if (begin == end || *begin == '+' || (*begin == '-' && begin != text.data())) return false;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

bool FirstTime(const std::string& key) {
    if (PrefsStore::HasKey(key)) return false;
    PrefsStore::Write(key, 1);
    return true;
}
}  // namespace

std::unique_ptr<Saves::Values>& Saves::Holder() {
    static std::unique_ptr<Values> holder;
    return holder;
}

Saves::Values& Saves::Data() {
    auto& h = Holder();
    if (!h) h.reset(new Values());
    return *h;
}

void Saves::ResetCache() {
    Holder().reset();
}

PrefsInt& Saves::PrivacyPolicy() {
    return Data().PrivacyPolicy;
}
PrefsInt& Saves::SoundSetting() {
    return Data().SoundSetting;
}
PrefsInt& Saves::VibrationSetting() {
    return Data().VibrationSetting;
}
PrefsInt& Saves::SoftCurrency() {
    return Data().SoftCurrency;
}
PrefsInt& Saves::HardCurrency() {
    return Data().HardCurrency;
}
PrefsInt& Saves::LevelComplete() {
    return Data().LevelComplete;
}
PrefsInt& Saves::ChestKeys() {
    return Data().ChestKeys;
}
PrefsInt& Saves::ChestPremiumItemOpened() {
    return Data().ChestPremiumItemOpened;
}
PrefsString& Saves::ApplicationVersion() {
    return Data().ApplicationVersion;
}
PrefsInt& Saves::RewardVideoCount() {
    return Data().RewardVideoCount;
}
PrefsInt& Saves::InterstitialVideoCount() {
    return Data().InterstitialVideoCount;
}
PrefsString& Saves::SelectedStoreItem() {
    return Data().SelectedStoreItem;
}
PrefsInt& Saves::GameLaunchedNumber() {
    return Data().GameLaunchedNumber;
}
PrefsInt& Saves::LevelDollarsAnalytics() {
    return Data().LevelDollarsAnalytics;
}
PrefsInt& Saves::DollarStorageCurrency() {
    return Data().DollarStorageCurrency;
}
PrefsInt& Saves::DollarCurrencyFull() {
    return Data().DollarCurrencyFull;
}
PrefsInt& Saves::DollarCurrency() {
    return Data().DollarCurrency;
}
PrefsInt& Saves::DiamondCurrency() {
    return Data().DiamondCurrency;
}
PrefsInt& Saves::BuyAssistance() {
    return Data().BuyAssistance;
}
PrefsInt& Saves::BattleSceneLoad() {
    return Data().BattleSceneLoad;
}
PrefsInt& Saves::BattleLvl() {
    return Data().BattleLvl;
}
PrefsInt& Saves::UnaccountedPoints() {
    return Data().UnaccountedPoints;
}
PrefsString& Saves::SelectedTrySkinItem() {
    return Data().SelectedTrySkinItem;
}
PrefsInt& Saves::CurrentLevelAutoGenerate() {
    return Data().CurrentLevelAutoGenerate;
}
PrefsInt& Saves::LevelTrySkin() {
    return Data().LevelTrySkin;
}
PrefsInt& Saves::LevelWinMiniGame() {
    return Data().LevelWinMiniGame;
}
PrefsInt& Saves::LevelBossHammer() {
    return Data().LevelBossHammer;
}
PrefsInt& Saves::ShowedTrySkin() {
    return Data().ShowedTrySkin;
}
PrefsInt& Saves::BuildTutorialNew() {
    return Data().BuildTutorialNew;
}
PrefsInt& Saves::BuildTutorialMiniGame() {
    return Data().BuildTutorialMiniGame;
}
PrefsInt& Saves::BuildTutorialUpgrade() {
    return Data().BuildTutorialUpgrade;
}
PrefsInt& Saves::LocationBuildComplete() {
    return Data().LocationBuildComplete;
}
PrefsInt& Saves::LevelUpgradePushForce() {
    return Data().LevelUpgradePushForce;
}
PrefsInt& Saves::LevelUpgradeWalls() {
    return Data().LevelUpgradeWalls;
}
PrefsInt& Saves::LevelUpgradeIncomeLocation() {
    return Data().LevelUpgradeIncomeLocation;
}
PrefsInt& Saves::LevelUpgradeHealthLocation() {
    return Data().LevelUpgradeHealthLocation;
}
PrefsInt& Saves::LevelUpgradeDamageLocation() {
    return Data().LevelUpgradeDamageLocation;
}
PrefsInt& Saves::LevelUpgradeSpeedTraining() {
    return Data().LevelUpgradeSpeedTraining;
}
PrefsInt& Saves::LevelUpgradeCoolerCapacity() {
    return Data().LevelUpgradeCoolerCapacity;
}
PrefsInt& Saves::LevelUpgradePlayerForBottle() {
    return Data().LevelUpgradePlayerForBottle;
}
PrefsInt& Saves::LevelUpgradeIncomeLocationLvl() {
    return Data().LevelUpgradeIncomeLocationLvl;
}
PrefsInt& Saves::LevelUpgradeHealthLocationLvl() {
    return Data().LevelUpgradeHealthLocationLvl;
}
PrefsInt& Saves::LevelUpgradeDamageLocationLvl() {
    return Data().LevelUpgradeDamageLocationLvl;
}
PrefsInt& Saves::LevelUpgradeSpeedTrainingLvl() {
    return Data().LevelUpgradeSpeedTrainingLvl;
}
PrefsInt& Saves::LevelUpgradeCoolerCapacityLvl() {
    return Data().LevelUpgradeCoolerCapacityLvl;
}
PrefsInt& Saves::LevelUpgradePlayerForBottleLvl() {
    return Data().LevelUpgradePlayerForBottleLvl;
}
PrefsInt& Saves::UpgradesMadeOnFinish() {
    return Data().UpgradesMadeOnFinish;
}
PrefsInt& Saves::UpgradeShownOnFinishLast() {
    return Data().UpgradeShownOnFinishLast;
}
PrefsInt& Saves::UpgradeMostRecent() {
    return Data().UpgradeMostRecent;
}
PrefsInt& Saves::LocationBuildCountAds() {
    return Data().LocationBuildCountAds;
}
PrefsInt& Saves::LocationBuildCountCurentAds() {
    return Data().LocationBuildCountCurentAds;
}
PrefsInt& Saves::LocationBuildCountTwoAds() {
    return Data().LocationBuildCountTwoAds;
}
PrefsInt& Saves::ShowedTrySkinLvl() {
    return Data().ShowedTrySkinLvl;
}
PrefsInt& Saves::FinishWellDestroyed() {
    return Data().FinishWellDestroyed;
}
PrefsInt& Saves::DidUpgradeThisLevel() {
    return Data().DidUpgradeThisLevel;
}
PrefsString& Saves::Location() {
    return Data().Location;
}
PrefsString& Saves::GiftLastId() {
    return Data().GiftLastId;
}
PrefsString& Saves::GiftSkinId() {
    return Data().GiftSkinId;
}
PrefsInt& Saves::OpenLocation() {
    return Data().OpenLocation;
}
PrefsInt& Saves::FightAssComplete() {
    return Data().FightAssComplete;
}
PrefsInt& Saves::EnemySkinValue() {
    return Data().EnemySkinValue;
}
PrefsString& Saves::EnemySkinSetup() {
    return Data().EnemySkinSetup;
}
PrefsFloat& Saves::GiftProgress() {
    return Data().GiftProgress;
}
PrefsInt& Saves::ForceRewardedAds() {
    return Data().ForceRewardedAds;
}
PrefsInt& Saves::LevelCountTapToPlay() {
    return Data().LevelCountTapToPlay;
}
PrefsInt& Saves::GiftFirstComplete() {
    return Data().GiftFirstComplete;
}
PrefsInt& Saves::SkinWin() {
    return Data().SkinWin;
}
PrefsInt& Saves::RateUs() {
    return Data().RateUs;
}
PrefsInt& Saves::LocalizationPanel() {
    return Data().LocalizationPanel;
}
PrefsInt& Saves::BattlesStartedCount() {
    return Data().BattlesStartedCount;
}
PrefsInt& Saves::_interstitialsShownToday() {
    return Data()._interstitialsShownToday;
}
PrefsString& Saves::_interstitialRecordedDay() {
    return Data()._interstitialRecordedDay;
}
PrefsString& Saves::ValueFinishUpgradeConfig() {
    return Data().ValueFinishUpgradeConfig;
}
PrefsString& Saves::ValueTutorOnIdle() {
    return Data().ValueTutorOnIdle;
}
PrefsString& Saves::ValueBeamFail() {
    return Data().ValueBeamFail;
}
PrefsString& Saves::ValueBildAds() {
    return Data().ValueBildAds;
}
PrefsString& Saves::ValueBossEnd() {
    return Data().ValueBossEnd;
}
PrefsString& Saves::ValueMetaLevel() {
    return Data().ValueMetaLevel;
}
PrefsString& Saves::ValueAutoGenerate() {
    return Data().ValueAutoGenerate;
}
PrefsString& Saves::ValueAnimation() {
    return Data().ValueAnimation;
}
PrefsString& Saves::ValueRateUsType() {
    return Data().ValueRateUsType;
}
PrefsString& Saves::ValueRateUs() {
    return Data().ValueRateUs;
}
PrefsString& Saves::PeriodGift() {
    return Data().PeriodGift;
}
PrefsString& Saves::PeriodShowBoss() {
    return Data().PeriodShowBoss;
}
PrefsString& Saves::InterstitialAdsPlacementLevel() {
    return Data().InterstitialAdsPlacementLevel;
}
PrefsString& Saves::InterstitialAdsPlacementBossFreeWin() {
    return Data().InterstitialAdsPlacementBossFreeWin;
}
PrefsString& Saves::InterstitialAdsPlacementBeforeWin() {
    return Data().InterstitialAdsPlacementBeforeWin;
}
PrefsBool& Saves::InstantStart() {
    return Data().InstantStart;
}
PrefsBool& Saves::OptionalMetaTutor() {
    return Data().OptionalMetaTutor;
}
PrefsBool& Saves::MetaExpensive() {
    return Data().MetaExpensive;
}
PrefsString& Saves::ShorterLevels() {
    return Data().ShorterLevels;
}
PrefsString& Saves::BothAdUpgrades() {
    return Data().BothAdUpgrades;
}
PrefsInt& Saves::BossFightChangePeriod() {
    return Data().BossFightChangePeriod;
}
PrefsBool& Saves::EasierLevels() {
    return Data().EasierLevels;
}
PrefsBool& Saves::EasierTrampoline() {
    return Data().EasierTrampoline;
}
PrefsBool& Saves::EasierPole() {
    return Data().EasierPole;
}

bool Saves::IsFirstApplicationStart() {
    return FirstTime("FirstApplicationStart");
}
bool Saves::IsFirstVibrationInit() {
    return FirstTime("FirstVibrationInit");
}

bool Saves::IsBuildingAds() {
    return ValueBildAds().Value() == "no_money_ads";
}

int Saves::GetNumberValueBossEnd() {
    const std::string v = ValueBossEnd().Value();
    if (v == "new_blue") return 1;
    if (v == "new_violet") return 2;
    return 0;
}

bool Saves::IsAnimationOldValue() {
    return ValueAnimation().Value() == "old";
}

int Saves::GetNumberInterstitialLevel() {
    const std::string v = InterstitialAdsPlacementLevel().Value();
    if (v == "int_after_lvl_1") return 1;
    if (v == "int_after_lvl_2") return 2;
    if (v == "int_after_lvl_3") return 3;
    if (v == "int_after_lvl_4") return 4;
    return 3;
}

int Saves::GetPeriodShowBoss() {
    const std::string v = PeriodShowBoss().Value();
    if (v == "period_2") return 2;
    if (v == "period_3") return 3;
    if (v == "period_4") return 4;
    if (v == "period_5") return 5;
    return 3;
}

bool Saves::IsAutoGenerateCheck() {
    return ValueAutoGenerate().Value() != "generator_off";
}

bool Saves::IsInterstitialAdsPlacementBeforeWin() {
    const std::string v = InterstitialAdsPlacementBeforeWin().Value();
    return v == "int_before_win" || v == "before_win";
}

bool Saves::IsInterstitialAdsPlacementBossFreeWin() {
    return InterstitialAdsPlacementBossFreeWin().Value() == "boss_win_free";
}

Engine::Vector4 Saves::GetPeriodGift() {
    const std::string v = PeriodGift().Value();
    if (v == "gift_period_6") return Engine::Vector4(6, 6, 17, 17);
    if (v == "gift_period_5") return Engine::Vector4(5, 5, 20, 20);
    if (v == "gift_period_4") return Engine::Vector4(4, 4, 25, 25);
    if (v == "gift_period_3") return Engine::Vector4(3, 3, 34, 34);
    return Engine::Vector4(5, 6, 20, 17);
}

int Saves::GetMetaLevel(bool& isOldConfig) {
    const std::string v = ValueMetaLevel().Value();
    if (v == "level_d") {
        isOldConfig = true;
        return 6;
    }
    isOldConfig = false;
    std::string digits;
    for (char c : v)
        if (c >= '0' && c <= '9') digits += c;
    int value = 0;
    if (!ParseInt(digits, value)) return 6;
    return value - 1;
}

bool Saves::IsFinishUpgradeAllowed(int& firstLevel, int& showNextUpgradeLevelsCount) {
    const std::string v = ValueFinishUpgradeConfig().Value();
    if (v == "boost_off") return false;
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = v.find('_', start);
        parts.push_back(v.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    if (parts.size() < 2) return false;
    int first = 0, count = 0;
    if (!ParseInt(parts[parts.size() - 2], first) || !ParseInt(parts.back(), count)) return false;
    firstLevel = first;
    showNextUpgradeLevelsCount = count;
    return true;
}

int Saves::GetNumberLevelRateUs() {
    int value = 0;
    return ParseInt(ValueRateUs().Value(), value) ? value : 3;
}

bool Saves::TryParseInt(const std::string& text, int& out) {
    return ParseInt(text, out);
}

void Saves::AddWatchedInterstitial() {
    auto recorded = DateTimeConverter::StringToDate(_interstitialRecordedDay().Value());
    if (recorded) {
        // A recorded moment in the future (the clock was moved back) starts a new window.
        double seconds = Engine::Clock::Now().SecondsSince(*recorded);
        if (seconds >= 0.0 && seconds <= 24.0 * 3600.0) {
            _interstitialsShownToday().Add(1);
            return;
        }
    }
    _interstitialRecordedDay().SetValue(DateTimeConverter::DateToString(Engine::Clock::Now()));
    _interstitialsShownToday().SetValue(1);
}

}  // namespace Modules::Saves
