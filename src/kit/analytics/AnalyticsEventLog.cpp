/*
 * Builds the event's JSON once for both outputs, and not at all when neither wants it.
 */
#include "kit/analytics/AnalyticsEventLog.h"

#include "engine/core/Trace.h"

namespace OrvantSDK {

void AnalyticsEventLog::Write(ILogger* logger, std::string_view serviceName, std::string_view eventName,
                              const PropertyMap* properties) {
    bool traced = Engine::Trace::Wants("analytics");
    if (!logger && !traced) return;
    auto json = properties ? properties->ToJson() : nlohmann::ordered_json::object();
    // The logger comes first because the trace line moves the JSON away; null properties reach
    // both as an empty object.
    if (logger) logger->LogEvent(serviceName, eventName, json);
    if (traced)
        Engine::Trace::Write("analytics",
                             {{"service", serviceName}, {"name", eventName}, {"params", std::move(json)}});
}

}  // namespace OrvantSDK
