#pragma once
// The kit's logger: "Orvant:" + level letter (I, W, E) + ": " + text, optionally
// wrapped in "<color=...>...</color>"; lines below its level are dropped.
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

#include "kit/core/LogLevel.h"

namespace OrvantSDK {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual OrvantSDK::LogLevel LogLevel() const = 0;
    virtual void SetLogLevel(OrvantSDK::LogLevel level) = 0;
    virtual void Log(OrvantSDK::LogLevel level, std::string_view text, std::string_view color = {}) = 0;
    virtual void LogInfo(std::string_view text, std::string_view color = {}) = 0;
    virtual void LogWarning(std::string_view text, std::string_view color = {}) = 0;
    virtual void LogError(std::string_view text, std::string_view color = {}) = 0;
    // An analytics event line: "<service>: <event>[: <properties as compact JSON>]", at Info.
    virtual void LogEvent(std::string_view serviceName, std::string_view eventName,
                          const nlohmann::ordered_json& properties = nullptr) = 0;
    // The typed form hands its map to the untyped one.
    template <class V>
    void LogEvent(std::string_view serviceName, std::string_view eventName,
                  const std::map<std::string, V>& properties) {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        for (auto& [k, v] : properties) json[k] = v;
        LogEvent(serviceName, eventName, json);
    }
};

}  // namespace OrvantSDK
