/*
 * Turns game moments into analytics events and hands them to several services. Most methods build
 * a small set of named parameters and pass it to LogEventAppmetrica, some to LogEventZeptrix or to
 * both, while level starts and ends also go to the kit's CommonEvents. Ad reports are not called
 * by the game: they run from the facade subscriptions made in Awake. On the first launch a routine
 * also waits for the kit and Firebase and then reports the app instance id. Apart from the
 * GameAnalytics ad reports, what is sent is also written to the trace.
 */
#include "services/EventsAnalytics.h"

#include <memory>
#include <optional>
#include "core/saves/Saves.h"

#include "engine/core/Trace.h"
#include "engine/scene/Wait.h"
#include "engine/vendor/AppMetrica.h"
#include "engine/vendor/FirebaseAnalytics.h"
#include "kit/ads/OrvantAdvertising.h"
#include "kit/analytics/CommonEvents.h"
#include "kit/analytics/FirebaseAnalyticsService.h"
#include "kit/analytics/JsonWriter.h"
#include "kit/analytics/Zeptrix.h"
#include "services/KitStartup.h"

using Modules::Saves::Saves;

void EventsAnalytics::Awake() {
    if (!Engine::SceneSingleton<EventsAnalytics>::Claim(this)) {
        // A second instance leaves before subscribing; otherwise each ad report would be sent
        // twice.
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    using OrvantSDK::OrvantAdvertising;
    _adSubscriptions += OrvantAdvertising::OnAdLoaded().Subscribe(
        [this](OrvantSDK::AdType type) { SendInterstitialSuccessEvent(type); });
    _adSubscriptions +=
        OrvantAdvertising::OnRewardedVideoAdRewarded().Subscribe([this] { SendRewardedRewardEvent(); });
}

void EventsAnalytics::Start() {
    StartCoroutine(ReportAppInstanceId());
}

void EventsAnalytics::OnDestroy() {
    // The handlers capture this, so they are cleared before the object goes away.
    _adSubscriptions.Clear();
    Engine::SceneSingleton<EventsAnalytics>::Release(this);
}

void EventsAnalytics::AnalyticsEventMetaTotalDollars(const std::string& dollars) {
    // LevelComplete holds the number of finished levels, so the level being played is one more:
    // with 4 finished, 5 is sent.
    LogEventAppmetrica("total_dollars",
                       {{"level_number", Saves::LevelComplete().Value() + 1}, {"dollars_count", dollars}});
}

void EventsAnalytics::AnalyticsEventTapToPlay() {
    // The count is only read here; raising LevelCountTapToPlay is up to the caller.
    LogEventAppmetrica("level_start", {{"level_number", Saves::LevelComplete().Value() + 1},
                                       {"level_count", Saves::LevelCountTapToPlay().Value()}});
}

// Sends only the AppMetrica event. The kit's failure notice is separate, in
// AnalyticsEventFailLevel, so a loss that needs both takes two calls.
void EventsAnalytics::AnalyticsEventLose() {
    LogEventAppmetrica("level_finish", {{"level_number", Saves::LevelComplete().Value() + 1},
                                        {"level_count", Saves::LevelCountTapToPlay().Value()},
                                        {"result", "lose"}});
}

void EventsAnalytics::AnalyticsEventStartLevel(const std::string& levelName) {
    int level = Saves::LevelComplete().Value() + 1;
    // CommonEvents does its own sending, so the trace entry is written by hand to keep the call
    // visible there.
    Engine::Trace::Write("analytics", {{"name", "NotifyLevelStart"},
                                       {"params", {{"level_number", level}, {"level_name", levelName}}}});
    OrvantSDK::CommonEvents::NotifyLevelStart(level, levelName);
}

void EventsAnalytics::AnalyticsEventFailLevel(const std::string& levelName) {
    int level = Saves::LevelComplete().Value() + 1;
    Engine::Trace::Write(
        "analytics", {{"name", "NotifyLevelCompleted"},
                      {"params", {{"level_number", level}, {"level_name", levelName}, {"success", false}}}});
    // The false here is what sets a failed level apart from the win that LevelFinish reports
    // through the same call.
    OrvantSDK::CommonEvents::NotifyLevelCompleted(level, levelName, false);
}

void EventsAnalytics::AnalyticsEventWin(const std::string& levelName) {
    LevelFinish(levelName, "win", true);
}

void EventsAnalytics::AnalyticsEventEats(const std::string& levelName, Engine::Vector2 eats) {
    // The level's name is itself the event name, so each level gets its own event; x is sent as
    // burger and y as broccoli.
    LogEventAppmetrica(levelName, {{"burger", eats.x}, {"broccoli", eats.y}});
}

// Shared ending for wins and boss fights. With success false the order is the kit's notice, then
// level_finish, then return; with success true it is level_finish, then the kit's notice. Either
// way the kit hears of the end once.
void EventsAnalytics::LevelFinish(const std::string& levelName, const char* result, bool success) {
    // A win reports the level's end first; a boss that stays alive reports the kit's failure first.
    if (!success) AnalyticsEventFailLevel(levelName);
    // Read at the moment of the call: a caller that has already raised LevelComplete gets a number
    // one higher.
    int level = Saves::LevelComplete().Value() + 1;
    LogEventAppmetrica(
        "level_finish",
        {{"level_number", level}, {"level_count", Saves::LevelCountTapToPlay().Value()}, {"result", result}});
    if (!success) return;
    Engine::Trace::Write(
        "analytics", {{"name", "NotifyLevelCompleted"},
                      {"params", {{"level_number", level}, {"level_name", levelName}, {"success", true}}}});
    OrvantSDK::CommonEvents::NotifyLevelCompleted(level, levelName, true);
}

void EventsAnalytics::AnalyticsEventBossWin(const std::string& levelName) {
    LevelFinish(levelName, "boss_win", true);
}

void EventsAnalytics::AnalyticsEventBossNotDefeated(const std::string& levelName) {
    LevelFinish(levelName, "boss_not_defeated", false);
}

void EventsAnalytics::AnalyticsEventBossFightResult(bool palmFight, bool won) {
    // The kind of fight picks the parameter's key and the outcome its value: a lost palm fight
    // sends boss_fight_hand with 0.
    LogEventAppmetrica("boss_fight_result",
                       {{palmFight ? "boss_fight_hand" : "boss_fight_butt", won ? 1 : 0}});
}

void EventsAnalytics::AnalyticsEventUpgrade(const std::string& skillName, const std::string& typePayUpgrade,
                                            int progressLevelUpgrade) {
    LogEventAppmetrica("upgrade", {{"skill_name", skillName},
                                   {"skill_level_number", progressLevelUpgrade},
                                   {"skill_pay_type", typePayUpgrade}});
}

void EventsAnalytics::AnalyticsEventFinishUpgrade(const std::string& action) {
    LogEventAppmetrica("boost_upgrade", {{"action", action}});
}

void EventsAnalytics::AnalyticsEventBossHammersMultiplier(int multiplier) {
    // Both services get the same name and amount, so a change to one line needs the same change in
    // the other.
    LogEventAppmetrica("get_hammers_on_boss_defeated", {{"amount", multiplier}});
    LogEventZeptrix("get_hammers_on_boss_defeated", {{"amount", multiplier}});
}

void EventsAnalytics::AnalyticsEventMetaCoinsMultiplier(int multiplier) {
    LogEventAppmetrica("get_coins_on_meta_win", {{"amount", multiplier}});
    LogEventZeptrix("get_coins_on_meta_win", {{"amount", multiplier}});
}

// --- Sinks

namespace {
// The parameters as the services' property map, in order (integers, floats, flags and texts).
OrvantSDK::PropertyMap ToPropertyMap(const Engine::Trace::Fields& params) {
    // Each value goes into the map under its own type. Kinds without a branch, such as null, lists
    // or nested objects, are left out silently, so parameters have to stay flat.
    OrvantSDK::PropertyMap map;
    for (const auto& [key, value] : params.items()) {
        // Integers are stored as 32 bits and floats in single precision; a larger or finer value
        // would not survive, so send such values as text.
        if (value.is_number_integer())
            map.Set(key, value.get<int32_t>());
        else if (value.is_number_float())
            map.Set(key, value.get<float>());
        else if (value.is_boolean())
            map.Set(key, value.get<bool>());
        else if (value.is_string())
            map.Set(key, value.get<std::string>());
    }
    return map;
}
}  // namespace

void EventsAnalytics::LogEventAppmetrica(const std::string& eventName, Engine::Trace::Fields params) {
    auto& reporter = Engine::Vendor::AppMetrica::Instance();
    // The map is built from params here, before the trace call below moves them away; swapping the
    // two would send an empty event.
    reporter.ReportEvent(eventName, OrvantSDK::JsonWriter::Write(ToPropertyMap(params)));
    // Asks AppMetrica to send its buffer after each event instead of leaving it to wait for a
    // later batch.
    reporter.SendEventsBuffer();
    Engine::Trace::Write("analytics", {{"name", eventName}, {"params", std::move(params)}});
}

void EventsAnalytics::LogEventZeptrix(const std::string& eventName, const Engine::Trace::Fields& params) {
    // The sink field tells this entry from an AppMetrica one, which matters for events that go to
    // both under the same name.
    Engine::Trace::Write("analytics", {{"name", eventName}, {"params", params}, {"sink", "zeptrix"}});
    if (params.empty()) {
        ZeptrixSDK::Zeptrix::Instance().SendEvent(eventName);
    } else {
        auto map = ToPropertyMap(params);
        // The map is a local passed by address, so it is valid only until this call returns.
        ZeptrixSDK::Zeptrix::Instance().SendEvent(eventName, &map);
    }
}

void EventsAnalytics::LogAdShow(Engine::Vendor::GameAnalytics::AdType type, const std::string& placement) {
    using Engine::Vendor::GameAnalytics;
    // The network name is fixed, so all ads are reported as AppLovin ones. This path writes no
    // trace entry of its own.
    GameAnalytics::NewAdEvent(GameAnalytics::AdAction::Show, type, "AppLovin", placement);
}

// --- Store and skins

void EventsAnalytics::AnalyticsEventChangeSkin() {
    LogEventAppmetrica("shop", {{"skin_change", "coins"}});
}

void EventsAnalytics::AnalyticsEventTryNewSkin(const std::string& result) {
    // Sends the level about to be played: with 4 finished, 5.
    LogEventAppmetrica("show_try_new_skin",
                       {{"level_number", Saves::LevelComplete().Value() + 1}, {"result", result}});
}

void EventsAnalytics::AnalyticsEventApplyNewSkin(const std::string& result) {
    // Sends LevelComplete as it stands, without the added one used by the try event: with 4
    // finished, 4.
    LogEventAppmetrica("show_apply_new_skin",
                       {{"level_number", Saves::LevelComplete().Value()}, {"result", result}});
}

// --- The gym

void EventsAnalytics::AnalyticsEventMetaEnter() {
    LogEventAppmetrica("meta_enter", {{"level_number", Saves::LevelComplete().Value() + 1}});
}

void EventsAnalytics::AnalyticsEventMetaSimulator(int numberBuilding, int adsCount) {
    LogEventAppmetrica("simulator_built",
                       {{"simulator_number", numberBuilding}, {"build_for_ads", adsCount}});
}

void EventsAnalytics::AnalyticsEventMetaExit(bool isUnlocker, const std::string& building, bool isUpgrade,
                                             bool isCollectMoney, bool isCoolerUpload) {
    // Flags are sent as 1 or 0; passed as plain bools, they would reach the service as true or
    // false through ToPropertyMap.
    LogEventAppmetrica("meta_exit", {{"area_unlocked", isUnlocker ? 1 : 0},
                                     {"building", building},
                                     {"upgrade", isUpgrade ? 1 : 0},
                                     {"collect_money", isCollectMoney ? 1 : 0},
                                     {"cooler_upload", isCoolerUpload ? 1 : 0}});
}

void EventsAnalytics::AnalyticsEventMetaUpgrade(const std::string& metaUpgradeName,
                                                const std::string& typePayUpgrade, int progressLevelUpgrade) {
    LogEventAppmetrica("meta_upgrade", {{"meta_upgrade_name", metaUpgradeName},
                                        {"meta_upgrade_lvl_number", progressLevelUpgrade},
                                        {"meta_upgrade_pay_type", typePayUpgrade}});
}

void EventsAnalytics::AnalyticsEventHeroMetaUpgrade(const std::string& metaUpgradeName,
                                                    const std::string& typePayUpgrade,
                                                    int progressLevelUpgrade) {
    // Kept apart from meta_upgrade with its own event name and keys; note that the level's key
    // ends in lvl here and in lvl_number there.
    LogEventAppmetrica("meta_hero_upgrade", {{"meta_hero_upgrade_name", metaUpgradeName},
                                             {"meta_hero_upgrade_lvl", progressLevelUpgrade},
                                             {"meta_hero_upgrade_pay_type", typePayUpgrade}});
}

void EventsAnalytics::AnalyticsEventMetaDuel(const std::string& eventName, const std::string& result,
                                             int hitsCountWin, int hitsCountLose) {
    // The caller supplies the event name, so different duels can share these three parameters.
    LogEventAppmetrica(
        eventName,
        {{"result", result}, {"win_hits_count", hitsCountWin}, {"lose_hits_count", hitsCountLose}});
}

void EventsAnalytics::AnalyticsEventMetaTutorialStep(const std::string& stepId) {
    // Goes to Zeptrix alone; AppMetrica does not receive tutorial steps.
    LogEventZeptrix("tutorial_meta", {{"step", stepId}});
}

// --- Ad reports

void EventsAnalytics::SendInterstitialSuccessEvent(OrvantSDK::AdType adType) {
    // The facade's event covers other ad formats too, so everything but interstitials is dropped
    // here.
    if (adType != OrvantSDK::AdType::Interstitial) return;
    std::string placement = OrvantSDK::OrvantAdvertising::InterstitialPlacement();
    LogEventAppmetrica("complete_show_interstitial", {{"placement", placement}});
    LogAdShow(Engine::Vendor::GameAnalytics::AdType::Interstitial, placement);
}

void EventsAnalytics::SendRewardedRewardEvent() {
    // The reward event carries no placement, so it is asked from the facade at that moment.
    std::string placement = OrvantSDK::OrvantAdvertising::RewardPlacement();
    // The key is place, while the interstitial report uses placement; reports that join the two
    // have to allow for both.
    LogEventAppmetrica("complete_show_rewarded", {{"place", placement}});
    LogAdShow(Engine::Vendor::GameAnalytics::AdType::RewardedVideo, placement);
}

// --- First launch

Engine::Routine EventsAnalytics::ReportAppInstanceId() {
    // Only a launch number of exactly 1 continues, so the counter must already have been raised
    // when Start runs.
    if (Saves::GameLaunchedNumber().Value() != 1) co_return;
    // The two waits run in order: first the kit's startup, then Firebase's dependencies, since the
    // id request below relies on Firebase.
    co_await Engine::WaitUntil([] { return KitStartup::IsInitialized(); });
    co_await Engine::WaitUntil(
        [] { return OrvantSDK::FirebaseAnalyticsService::FirebaseDependenciesReady(); });
    // The answer may come after this object is gone: it is kept apart from it.
    auto answer = std::make_shared<std::optional<std::optional<std::string>>>();
    Engine::Vendor::FirebaseAnalytics::GetAnalyticsInstanceIdAsync(
        [answer](std::optional<std::string> id) { *answer = std::move(id); });
    // The wait reads the routine's own copy (a lambda awaited in a routine captures by reference only).
    co_await Engine::WaitUntil([&answer] { return answer->has_value(); });
    // A failed request sends nothing and is not asked again.
    if (**answer) LogEventZeptrix("fbs_app_instance_id", {{"app_instance_id", ***answer}});
}
