#pragma once
// The stand-in of Firebase Analytics: events with typed parameters (integer,
// floating or text), journalled with their parameters as "name=value" texts
// (a floating value in its shortest exact form, "ad_impression" "value=0.0012").
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Engine::Vendor {

struct FirebaseParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    // "name=value".
    std::string ToString() const;
};

class FirebaseAnalytics {
public:
    static constexpr const char* SdkName = "FirebaseAnalytics";

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters);
};

}  // namespace Engine::Vendor
