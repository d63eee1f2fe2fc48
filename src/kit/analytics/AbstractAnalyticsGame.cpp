/*
 * Filters level reports down to the events a back-end wants and builds property maps for level and
 * screen events. A report first passes the number test and a completion two further gates; only
 * then is the name chosen and handed to Send, which drops an empty name or a missing back-end. The
 * notify methods pass the caller's data on as it is, without going through the two map builders.
 */
#include "kit/analytics/AbstractAnalyticsGame.h"

#include <fmt/format.h>

#include "kit/analytics/CommonEventsConstants.h"
#include "kit/core/GeneralUtility.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

bool AbstractAnalyticsGame::IgnoreLastNotifiedLevelCompleteValue() {
    return analyticsGameService && analyticsGameService->IsLegacyEventSystemEnabled();
}

std::string AbstractAnalyticsGame::GetLevelStartEventName(int) {
    return LevelStartEventName();
}

std::string AbstractAnalyticsGame::GetLevelCompleteEventName(int, bool completed) {
    if (completed) return LevelCompleteEventName();
    // With failed events off, a failure gets the complete name; NotifyLevelCompleted returns
    // before asking in that case.
    return IsSendFailedLevelEventsEnabled() ? LevelFailEventName() : LevelCompleteEventName();
}

bool AbstractAnalyticsGame::IsShouldNotify(int value, int max) {
    int every = NotifyEveryNEvent();
    // The zero test must come first, since a remainder by zero is undefined; a step of 0 therefore
    // turns the events off. With step 5 and max 20, level 20 passes, while 7 and 25 do not.
    return every != 0 && value % every == 0 && value <= max;
}

void AbstractAnalyticsGame::Send(const std::string& eventName, const PropertyMap* data) {
    if (!eventName.empty() && analytics) analytics->SendEvent(eventName, data);
}

void AbstractAnalyticsGame::NotifyLevelStart(int level, const std::string&, const PropertyMap* data) {
    if (IsShouldNotify(level, MaxNotifyLevel())) Send(GetLevelStartEventName(level), data);
}

void AbstractAnalyticsGame::NotifyLevelCompleted(int level, const std::string&, bool completed,
                                                 const PropertyMap* data) {
    if (!IsShouldNotify(level, MaxNotifyLevel())) return;
    if (!IsSendFailedLevelEventsEnabled() && !completed) return;
    // Drops replays: with 5 as the last completed level, 5 < 5 fails and only level 6 or higher
    // goes on. Without a game service the default switch is false and so is this test, so nothing
    // is sent.
    if (!IgnoreLastNotifiedLevelCompleteValue() &&
        !(analyticsGameService && analyticsGameService->LastNotifiedLevelCompleteValue() < level))
        return;
    Send(GetLevelCompleteEventName(level, completed), data);
}

PropertyMap AbstractAnalyticsGame::LevelProperties(int level, const std::string& levelId,
                                                   const PropertyMap* data, std::string_view ownerName) {
    PropertyMap p{
        {"level_number", level},
        {"level_id", GeneralUtility::IsNullOrWhiteSpace(levelId) ? std::to_string(level) : levelId}};
    if (!data) return p;
    for (auto& [key, value] : *data) {
        if (p.Add(key, value)) continue;
        if (auto logger = Orvant::Logger())
            logger->LogError(fmt::format("{} already contain key {}", ownerName, key));
    }
    return p;
}

PropertyMap AbstractAnalyticsGame::ScreenProperties(std::string_view operation, const std::string& screenName,
                                                    PropertyMap leading, std::optional<int> levelNumber,
                                                    const PropertyMap* data) {
    if (!levelNumber && (screenName == "game" || screenName == "win" || screenName == "lose")) {
        if (auto logger = Orvant::Logger())
            logger->LogWarning(
                fmt::format("{}: Please pass level argument for {} screen!", operation, screenName));
    }
    GeneralUtility::Add(leading, data, false);
    // Set after the merge, so the level argument wins over an entry of the same key in the
    // caller's data.
    if (levelNumber) leading.Set(CommonEventsConstants::Level, *levelNumber);
    return leading;
}

}  // namespace OrvantSDK
