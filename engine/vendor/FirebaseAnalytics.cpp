#include "engine/vendor/FirebaseAnalytics.h"

#include <fmt/format.h>

#include "engine/vendor/AnalyticsSdks.h"

namespace Engine::Vendor {

std::string FirebaseParameter::ToString() const {
    if (auto* i = std::get_if<int64_t>(&value)) return fmt::format("{}={}", name, *i);
    if (auto* d = std::get_if<double>(&value)) return fmt::format("{}={}", name, *d);
    return name + "=" + std::get<std::string>(value);
}

void FirebaseAnalytics::LogEvent(const std::string& name) {
    AnalyticsSdks::Record(SdkName, "LogEvent", {name});
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    std::vector<AnalyticsSdks::Arg> args{name};
    for (auto& p : parameters) args.push_back(p.ToString());
    AnalyticsSdks::Record(SdkName, "LogEvent", args);
}

}  // namespace Engine::Vendor
