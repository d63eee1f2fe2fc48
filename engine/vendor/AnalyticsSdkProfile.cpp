/*
 * Turns the "analytics" object of a device profile into the settings the analytics SDKs answer
 * from. The value starts as the defaults, and each key found replaces one field, so a partial
 * profile is valid. A fault anywhere leaves by one exception type, which is turned into a message
 * and an empty result, so a caller never gets a half-read profile.
 */
#include "engine/vendor/AnalyticsSdkProfile.h"

#include <fmt/format.h>

#include "engine/device/DeviceProfile.h"
#include "engine/vendor/FirebaseApp.h"
#include "engine/vendor/ProfileReader.h"

namespace Engine::Vendor {

std::optional<AnalyticsSdkProfile> AnalyticsSdkProfile::FromJson(const nlohmann::json* analytics,
                                                                 const std::string& source,
                                                                 std::string* error) {
    using Reader = ProfileReader;
    // Each read below passes the field's present value as its fallback, so the defaults in the
    // header are the only place where a missing key gets its value.
    AnalyticsSdkProfile p;
    if (!analytics) return p;
    try {
        if (!analytics->is_object()) throw Reader::Error("field 'analytics' must be an object");
        const auto& a = *analytics;
        if (auto* f = Reader::Object(a, "firebase", "analytics.")) {
            p.dependencyStatus =
                Reader::Text(*f, "dependencyStatus", "analytics.firebase.", p.dependencyStatus);
            // Checked while reading, so that a misspelt status is reported with its field name.
            if (!FirebaseDependencyStatusFromName(p.dependencyStatus))
                throw Reader::Error(
                    fmt::format("field 'analytics.firebase.dependencyStatus' has the unknown value '{}'",
                                p.dependencyStatus));
            p.appInstanceId = Reader::Text(*f, "appInstanceId", "analytics.firebase.", p.appInstanceId);
            p.appInstanceIdError =
                Reader::Text(*f, "appInstanceIdError", "analytics.firebase.", p.appInstanceIdError);
        }
        if (auto* f = Reader::Object(a, "appsFlyer", "analytics.")) {
            const std::string path = "analytics.appsFlyer.";
            p.appsFlyerId = Reader::Text(*f, "appsFlyerId", path, p.appsFlyerId);
            // The accepted range is 0 to 3600 seconds; -1 is refused with a message naming the
            // field.
            p.conversionDelay =
                float(Reader::Number(*f, "conversionDelay", path, p.conversionDelay, 0.0, 3600.0));
            p.conversionError = Reader::Text(*f, "conversionError", path, p.conversionError);
            if (f->contains("conversionData")) {
                const auto& data = (*f)["conversionData"];
                if (!data.is_object() && !data.is_string())
                    throw Reader::Error(
                        "field 'analytics.appsFlyer.conversionData' must be an object or a text");
                // The field is an ordered_json while the source is a plain json, so the value
                // crosses as text. The plain type sorts object keys by name, so that is the order
                // kept here, not the order in the profile's file.
                p.conversionData = nlohmann::ordered_json::parse(data.dump());
            }
        }
        if (auto* f = Reader::Object(a, "appMetrica", "analytics."))
            p.appMetricaInstalled =
                Reader::Bool(*f, "installed", "analytics.appMetrica.", p.appMetricaInstalled);
        if (auto* f = Reader::Object(a, "gameAnalytics", "analytics."))
            p.gameAnalyticsInstalled =
                Reader::Bool(*f, "installed", "analytics.gameAnalytics.", p.gameAnalyticsInstalled);
        if (auto* f = Reader::Object(a, "facebook", "analytics.")) {
            p.facebookInitFrames =
                Reader::Integer(*f, "initFrames", "analytics.facebook.", p.facebookInitFrames, 0, 1000000);
            p.facebookInitSuccess =
                Reader::Bool(*f, "initSuccess", "analytics.facebook.", p.facebookInitSuccess);
        }
    } catch (const Reader::Error& e) {
        // The caller may pass a null error when it only needs to know whether the read succeeded.
        // Only the reader's own errors are turned into a message here.
        if (error) *error = fmt::format("device profile {}: {}", source, e.what());
        return std::nullopt;
    }
    return p;
}

std::optional<AnalyticsSdkProfile> AnalyticsSdkProfile::FromDeviceProfile(const DeviceProfile& profile,
                                                                          std::string* error) {
    return FromJson(profile.Section("analytics"), profile.Source(), error);
}

}  // namespace Engine::Vendor
