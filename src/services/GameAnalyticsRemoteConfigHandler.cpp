/*
 * Listens for remote configuration updates and writes each value, as text, into its saved switch
 * through SaveConfigValueGA. The list runs again on each update, so a later one overwrites what an
 * earlier one saved. The meta level comes last and is the only entry with a condition, which
 * compares saved progress with the level saved so far.
 */
#include "services/GameAnalyticsRemoteConfigHandler.h"

#include <fmt/format.h>

#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "engine/vendor/GameAnalyticsRemoteConfigs.h"

namespace Jolvo {

namespace {
using Engine::Vendor::GameAnalyticsRemoteConfigs;
using Modules::Saves::Saves;
}  // namespace

void GameAnalyticsRemoteConfigHandler::Awake() {
    // The callback captures this, so the subscription must end in OnDestroy.
    _onUpdated =
        GameAnalyticsRemoteConfigs::OnRemoteConfigsUpdated().Subscribe([this] { RemoteConfigsUpdatedGA(); });
}

void GameAnalyticsRemoteConfigHandler::OnDestroy() {
    _onUpdated.Unsubscribe();
}

void GameAnalyticsRemoteConfigHandler::RemoteConfigsUpdatedGA() {
    SaveConfigValueGA(Saves::InterstitialAdsPlacementBeforeWin(), AD_PLACEMENT, "int_before_win", true);
    SaveConfigValueGA(Saves::InterstitialAdsPlacementBossFreeWin(), BOSSWIN_FREE, "boss_win_free", true);
    SaveConfigValueGA(Saves::InterstitialAdsPlacementLevel(), SHOW_INT_LVL, "int_after_lvl_3", true);
    SaveConfigValueGA(Saves::PeriodShowBoss(), BOSS_PERIOD, "period_3", true);
    SaveConfigValueGA(Saves::PeriodGift(), GIFT_PERIOD, "gift_period_d", true);
    // The default is the text "3", not a number, because all the switches written here are
    // PrefsString.
    SaveConfigValueGA(Saves::ValueRateUs(), RATE_US_LVL, "3", true);
    SaveConfigValueGA(Saves::ValueRateUsType(), RATE_US_TYPE, "nativeRateUs_off", true);
    SaveConfigValueGA(Saves::ValueAnimation(), ANIMATION, "old", true);
    SaveConfigValueGA(Saves::ValueAutoGenerate(), GENERATOR, "generator_off", true);
    SaveConfigValueGA(Saves::ValueBossEnd(), BOSS_END, "end_old", true);
    SaveConfigValueGA(Saves::ValueBildAds(), BUILD_ADS, "no_money_ads", true);
    SaveConfigValueGA(Saves::ValueBeamFail(), BEAM_FAIL, "beam_can_fail", true);
    SaveConfigValueGA(Saves::ValueTutorOnIdle(), USERINACTION, "tutor_show", true);
    SaveConfigValueGA(Saves::ValueFinishUpgradeConfig(), BOOST_FINISH, "boost_off", true);

    bool isOldConfig = false;
    // Read before ValueMetaLevel is written, so the test uses the level the player has had until
    // now. With a meta level of 5, a player with 4 levels complete gets the new value, while one
    // with 5 keeps the old.
    const int metaLevel = Saves::GetMetaLevel(isOldConfig);
    const int levelComplete = Saves::LevelComplete().Value();
    if (levelComplete < metaLevel)
        SaveConfigValueGA(Saves::ValueMetaLevel(), META_ENTER, "level_d", true);
    else
        Engine::Log::Debug(fmt::format("Ignore remote config: {} = {}, levels complete = {}", META_ENTER,
                                       metaLevel, levelComplete));
}

void GameAnalyticsRemoteConfigHandler::SaveConfigValueGA(Modules::Saves::PrefsString& prefs,
                                                         const std::string& key,
                                                         const std::string& defaultValue,
                                                         bool defaultIfNoRemote) {
    // The result can be absent as well as empty, so it is tested before it is dereferenced.
    // Without a usable value and with defaultIfNoRemote false, the switch keeps its saved value.
    auto value = GameAnalyticsRemoteConfigs::GetRemoteConfigsValueAsString(key);
    if (value && !value->empty())
        prefs.SetValue(*value);
    else if (defaultIfNoRemote)
        prefs.SetValue(defaultValue);
}

}  // namespace Jolvo
