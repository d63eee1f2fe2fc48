#include "services/EventsAnalytics.h"

#include "core/saves/Saves.h"
#include "engine/core/Trace.h"
#include "kit/analytics/CommonEvents.h"

using Modules::Saves::Saves;

void EventsAnalytics::Awake() {
    Engine::SceneSingleton<EventsAnalytics>::Claim(this);
}

void EventsAnalytics::OnDestroy() {
    Engine::SceneSingleton<EventsAnalytics>::Release(this);
}

void EventsAnalytics::AnalyticsEventMetaTotalDollars(const std::string& dollars) {
    Engine::Trace::Write(
        "analytics",
        {{"name", "total_dollars"},
         {"params", {{"level_number", Saves::LevelComplete().Value() + 1}, {"dollars_count", dollars}}}});
}

void EventsAnalytics::AnalyticsEventTapToPlay() {
    Engine::Trace::Write("analytics", {{"name", "level_start"},
                                       {"params",
                                        {{"level_number", Saves::LevelComplete().Value() + 1},
                                         {"level_count", Saves::LevelCountTapToPlay().Value()}}}});
}

void EventsAnalytics::AnalyticsEventLose() {
    Engine::Trace::Write("analytics", {{"name", "level_finish"},
                                       {"params",
                                        {{"level_number", Saves::LevelComplete().Value() + 1},
                                         {"level_count", Saves::LevelCountTapToPlay().Value()},
                                         {"result", "lose"}}}});
}

void EventsAnalytics::AnalyticsEventStartLevel(const std::string& levelName) {
    int level = Saves::LevelComplete().Value() + 1;
    Engine::Trace::Write("analytics", {{"name", "NotifyLevelStart"},
                                       {"params", {{"level_number", level}, {"level_name", levelName}}}});
    OrvantSDK::CommonEvents::NotifyLevelStart(level, levelName);
}

void EventsAnalytics::AnalyticsEventFailLevel(const std::string& levelName) {
    int level = Saves::LevelComplete().Value() + 1;
    Engine::Trace::Write(
        "analytics", {{"name", "NotifyLevelCompleted"},
                      {"params", {{"level_number", level}, {"level_name", levelName}, {"success", false}}}});
    OrvantSDK::CommonEvents::NotifyLevelCompleted(level, levelName, false);
}

void EventsAnalytics::AnalyticsEventWin(const std::string& levelName) {
    LevelFinish(levelName, "win", true);
}

void EventsAnalytics::AnalyticsEventEats(const std::string& levelName, Engine::Vector2 eats) {
    Engine::Trace::Write("analytics",
                         {{"name", levelName}, {"params", {{"burger", eats.x}, {"broccoli", eats.y}}}});
}

void EventsAnalytics::LevelFinish(const std::string& levelName, const char* result, bool success) {
    int level = Saves::LevelComplete().Value() + 1;
    Engine::Trace::Write("analytics", {{"name", "level_finish"},
                                       {"params",
                                        {{"level_number", level},
                                         {"level_count", Saves::LevelCountTapToPlay().Value()},
                                         {"result", result}}}});
    Engine::Trace::Write(
        "analytics",
        {{"name", "NotifyLevelCompleted"},
         {"params", {{"level_number", level}, {"level_name", levelName}, {"success", success}}}});
    OrvantSDK::CommonEvents::NotifyLevelCompleted(level, levelName, success);
}

void EventsAnalytics::AnalyticsEventBossWin(const std::string& levelName) {
    LevelFinish(levelName, "boss_win", true);
}

void EventsAnalytics::AnalyticsEventBossNotDefeated(const std::string& levelName) {
    LevelFinish(levelName, "boss_not_defeated", false);
}

void EventsAnalytics::AnalyticsEventBossFightResult(bool palmFight, bool won) {
    Engine::Trace::Write("analytics",
                         {{"name", "boss_fight_result"},
                          {"params", {{palmFight ? "boss_fight_hand" : "boss_fight_butt", won ? 1 : 0}}}});
}

void EventsAnalytics::AnalyticsEventMetaTutorialStep(const std::string& stepId) {
    Engine::Trace::Write("analytics", {{"name", "tutorial_meta"}, {"params", {{"step", stepId}}}});
}

void EventsAnalytics::AnalyticsEventMetaDuel(const std::string& metaUpgradeName, const std::string& result,
                                             int hitsCountWin, int hitsCountLose) {
    Engine::Trace::Write(
        "analytics",
        {{"name", metaUpgradeName},
         {"params",
          {{"result", result}, {"win_hits_count", hitsCountWin}, {"lose_hits_count", hitsCountLose}}}});
}

void EventsAnalytics::AnalyticsEventUpgrade(const std::string& skillName, const std::string& typePayUpgrade,
                                            int progressLevelUpgrade) {
    Engine::Trace::Write("analytics", {{"name", "upgrade"},
                                       {"params",
                                        {{"skill_name", skillName},
                                         {"skill_level_number", progressLevelUpgrade},
                                         {"skill_pay_type", typePayUpgrade}}}});
}

void EventsAnalytics::AnalyticsEventFinishUpgrade(const std::string& action) {
    Engine::Trace::Write("analytics", {{"name", "boost_upgrade"}, {"params", {{"action", action}}}});
}

void EventsAnalytics::AnalyticsEventBossHammersMultiplier(int multiplier) {
    Engine::Trace::Write("analytics",
                         {{"name", "get_hammers_on_boss_defeated"}, {"params", {{"amount", multiplier}}}});
}

void EventsAnalytics::AnalyticsEventMetaCoinsMultiplier(int multiplier) {
    Engine::Trace::Write("analytics",
                         {{"name", "get_coins_on_meta_win"}, {"params", {{"amount", multiplier}}}});
}

void EventsAnalytics::AnalyticsEventChangeSkin() {
    Engine::Trace::Write("analytics", {{"name", "shop"}, {"params", {{"skin_change", "coins"}}}});
}
