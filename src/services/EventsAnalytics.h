#pragma once
// The game's analytics catalogue: one persistent component of the first scene
// (a later copy destroys its object). Callers check that Instance() exists
// before they report. Its events go to the AppMetrica client (each one sent at
// once), to Zeptrix or to both, and to the trace (kind "analytics"); the level
// start and end also go to the kit's analytics through CommonEvents, and the ad
// reports to GameAnalytics as ads shown. On the first launch it sends Zeptrix
// "fbs_app_instance_id" with Firebase's app instance id, once the kit and
// Firebase are ready.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Trace.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/vendor/GameAnalytics.h"
#include "kit/ads/AdType.h"

class EventsAnalytics : public Engine::Behaviour {
public:
    // The one persistent analytics component, or null when it does not exist.
    static EventsAnalytics* Instance() { return Engine::SceneSingleton<EventsAnalytics>::Current(); }

    // "total_dollars" with "level_number" and "dollars_count" = the given text.
    void AnalyticsEventMetaTotalDollars(const std::string& dollars);
    // "level_start" with "level_number" and "level_count" (the taps to play).
    void AnalyticsEventTapToPlay();
    // "level_finish" with "level_number", "level_count" and "result" = "lose".
    void AnalyticsEventLose();
    // The kit's level analytics for level Saves.LevelComplete + 1 with the level's name as
    // its id: the level started, or completed without success (trace names
    // "NotifyLevelStart" and "NotifyLevelCompleted").
    void AnalyticsEventStartLevel(const std::string& levelName);
    void AnalyticsEventFailLevel(const std::string& levelName);
    // A won level: "level_finish" with "level_number", "level_count" and
    // "result" = "win", and the kit's level completion with success.
    void AnalyticsEventWin(const std::string& levelName);
    // An event named after the level with "burger" = eats.x and "broccoli" = eats.y.
    void AnalyticsEventEats(const std::string& levelName, Engine::Vector2 eats);
    // A boss duel won or lost: "level_finish" with "level_number", "level_count"
    // and "result" = "boss_win" or "boss_not_defeated", and the kit's level
    // completion with success or without.
    void AnalyticsEventBossWin(const std::string& levelName);
    void AnalyticsEventBossNotDefeated(const std::string& levelName);
    // "boss_fight_result" with "boss_fight_hand" (palm duel) or "boss_fight_butt" = 1 won, 0 lost.
    void AnalyticsEventBossFightResult(bool palmFight, bool won);
    // "upgrade" with "skill_name" ("damage", "distance"), "skill_level_number"
    // (the new level) and "skill_pay_type" ("coins", "ads").
    void AnalyticsEventUpgrade(const std::string& skillName, const std::string& typePayUpgrade,
                               int progressLevelUpgrade);
    // "boost_upgrade" with "action" (the finish-upgrade panel's choice, or "closed").
    void AnalyticsEventFinishUpgrade(const std::string& action);

    // "get_hammers_on_boss_defeated" / "get_coins_on_meta_win" with "amount" = the
    // multiplier: a boss reward button's hammers, a gym reward button's coins.
    void AnalyticsEventBossHammersMultiplier(int multiplier);
    void AnalyticsEventMetaCoinsMultiplier(int multiplier);

    // Store and skins: "shop" {skin_change = "coins"} for a skin bought for coins;
    // "show_try_new_skin" {level_number = L + 1, result} for the try-skin offer
    // ("skin_try", "skin_skip"); "show_apply_new_skin" {level_number = L, result}
    // for the keep-the-skin offer ("skin_received", "skin_rejected").
    void AnalyticsEventChangeSkin();
    void AnalyticsEventTryNewSkin(const std::string& result);
    void AnalyticsEventApplyNewSkin(const std::string& result);

    // The gym: "meta_enter" {level_number}; "simulator_built" {simulator_number =
    // built machines minus one, build_for_ads}; "meta_exit" with the visit flags
    // as 0 or 1 and the build label; "meta_upgrade" / "meta_hero_upgrade" with the
    // row, the new level and the pay type ("dollars", "ads"); the arena result
    // named by `eventName` ("meta_duel_fight", "meta_double_tap_fight").
    void AnalyticsEventMetaEnter();
    void AnalyticsEventMetaSimulator(int numberBuilding, int adsCount);
    void AnalyticsEventMetaExit(bool isUnlocker, const std::string& building, bool isUpgrade,
                                bool isCollectMoney, bool isCoolerUpload);
    void AnalyticsEventMetaUpgrade(const std::string& metaUpgradeName, const std::string& typePayUpgrade,
                                   int progressLevelUpgrade);
    void AnalyticsEventHeroMetaUpgrade(const std::string& metaUpgradeName, const std::string& typePayUpgrade,
                                       int progressLevelUpgrade);
    void AnalyticsEventMetaDuel(const std::string& eventName, const std::string& result, int hitsCountWin,
                                int hitsCountLose);
    // Zeptrix "tutorial_meta" {step}.
    void AnalyticsEventMetaTutorialStep(const std::string& stepId);

    // The ad layer's reports: an interstitial loaded ("complete_show_interstitial"
    // {placement}) and a rewarded video paid ("complete_show_rewarded" {place}), each
    // followed by GameAnalytics' ad event (shown, the type, "AppLovin", the placement).
    void SendInterstitialSuccessEvent(OrvantSDK::AdType adType);
    void SendRewardedRewardEvent();

    // The publisher's own analytics (Zeptrix): the event with its parameters in
    // order (integers, floats and texts), or none. Also written to the trace
    // (kind "analytics", with "sink" = "zeptrix").
    void LogEventZeptrix(const std::string& eventName,
                         const Engine::Trace::Fields& params = Engine::Trace::Fields::object());

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // An AppMetrica event, sent at once; also written to the trace (kind "analytics").
    static void LogEventAppmetrica(const std::string& eventName, Engine::Trace::Fields params);
    static void LogAdShow(Engine::Vendor::GameAnalytics::AdType type, const std::string& placement);
    // On the first launch: Firebase's app instance id to Zeptrix, when Firebase gives one.
    Engine::Routine ReportAppInstanceId();

    Engine::Subscriptions _adSubscriptions;

    // "level_finish" with the result, and the kit's level completion.
    void LevelFinish(const std::string& levelName, const char* result, bool success);
};
