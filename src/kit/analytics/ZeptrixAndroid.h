#pragma once
// The Zeptrix platform on Android: static calls of the plugin's Java class, the
// instance name first. "init" takes the current activity's application object
// and is followed at once by "enableForegroundTracking"; the COPPA switch is
// "enableCoppaControl" or "disableCoppaControl".
#include "engine/device/AndroidJavaClass.h"
#include "kit/analytics/IZeptrixPlatform.h"

namespace ZeptrixSDK {

class ZeptrixAndroid : public IZeptrixPlatform {
public:
    static constexpr const char* PluginClass = "com.orvant.zeptrix.ZeptrixPlugin";
    static constexpr const char* ActivityClass = "com.jolvo.engine.EngineActivity";

    void Init(const std::string& instanceName, const std::string& apiKey, const std::string& userId) override;
    void EnableLog(const std::string& instanceName, bool isDebug) override;
    void SetTrackingOptions(const std::string& instanceName, const std::string& trackingOptionsJson) override;
    void LogEvent(const std::string& instanceName, const std::string& evt) override;
    void LogEvent(const std::string& instanceName, const std::string& evt,
                  const std::string& propertiesJson) override;
    void LogEvent(const std::string& instanceName, const std::string& evt, const std::string& propertiesJson,
                  bool outOfSession) override;
    void SetAbProperties(const std::string& instanceName, const std::string& evt,
                         const std::string& propertiesJson) override;
    void ClearAbProperties(const std::string& instanceName) override;
    void SetServer(const std::string& instanceName, const std::string& value) override;
    void SetMinTimeBetweenSessionsMillis(const std::string& instanceName, int64_t millis) override;
    void SetLibraryName(const std::string& instanceName, const std::string& libraryName) override;
    std::string GetLibraryVersion(const std::string& instanceName) override;
    void SetCoppaEnabled(const std::string& instanceName, bool isEnabled) override;

private:
    Engine::AndroidJavaClass _pluginClass{PluginClass};
};

}  // namespace ZeptrixSDK
