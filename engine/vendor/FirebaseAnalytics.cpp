/*
 * Turns events and the instance id request into AnalyticsSdks records. Parameters are flattened to
 * text first, while the id request settles its outcome at the call and delivers it a frame later
 * through AnalyticsSdks::After.
 */
#include "engine/vendor/FirebaseAnalytics.h"

#include <fmt/format.h>

#include "engine/vendor/AnalyticsSdks.h"
#include "engine/vendor/FirebaseApp.h"

namespace Engine::Vendor {

std::string FirebaseParameter::ToString() const {
    // get_if gives null when the variant holds another type, so the text case is what remains
    // after both tests. An int64_t 3 named "level" becomes "level=3".
    if (auto* i = std::get_if<int64_t>(&value)) return fmt::format("{}={}", name, *i);
    if (auto* d = std::get_if<double>(&value)) return fmt::format("{}={}", name, *d);
    return name + "=" + std::get<std::string>(value);
}

void FirebaseAnalytics::LogEvent(const std::string& name) {
    AnalyticsSdks::Record(SdkName, "LogEvent", {name});
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    // The event name takes the first place, followed by the parameters in the caller's order.
    std::vector<AnalyticsSdks::Arg> args{name};
    for (auto& p : parameters) args.push_back(p.ToString());
    AnalyticsSdks::Record(SdkName, "LogEvent", args);
}

void FirebaseAnalytics::GetAnalyticsInstanceIdAsync(std::function<void(std::optional<std::string>)> done) {
    AnalyticsSdks::Record(SdkName, "GetAnalyticsInstanceIdAsync");
    // Without the default app the request fails; the answer is read when it is asked for.
    std::string error = FirebaseApp::DefaultInstance() ? AnalyticsSdks::Profile().appInstanceIdError
                                                       : "Firebase app not initialized";
    std::string id = AnalyticsSdks::Profile().appInstanceId;
    AnalyticsSdks::After(1, 0.0, [done = std::move(done), error, id] {
        // A non-empty error decides the outcome, even when the profile also has an id.
        if (!error.empty()) {
            AnalyticsSdks::Record(SdkName, "AnalyticsInstanceId", {"failed", error});
            done(std::nullopt);
            return;
        }
        AnalyticsSdks::Record(SdkName, "AnalyticsInstanceId", {id});
        done(id);
    });
}

}  // namespace Engine::Vendor
