/*
 * Forms the boundary between the Zeptrix client and its native plugin: data crosses as plain
 * strings, numbers and flags, and the leading instance name lets one implementation tell several
 * clients apart.
 */
#pragma once
// The platform side of the Zeptrix client: the publisher's native analytics plugin.
// Every operation takes the client's instance name first; property maps and
// tracking options arrive as JSON text.
#include <cstdint>
#include <string>

namespace ZeptrixSDK {

class IZeptrixPlatform {
public:
    virtual ~IZeptrixPlatform() = default;
    virtual void Init(const std::string& instanceName, const std::string& apiKey,
                      const std::string& userId) = 0;
    virtual void EnableLog(const std::string& instanceName, bool isDebug) = 0;
    virtual void SetTrackingOptions(const std::string& instanceName,
                                    const std::string& trackingOptionsJson) = 0;
    virtual void LogEvent(const std::string& instanceName, const std::string& evt) = 0;
    virtual void LogEvent(const std::string& instanceName, const std::string& evt,
                          const std::string& propertiesJson) = 0;
    // The session flag comes only together with properties, so an event without any still needs a
    // JSON text here.
    virtual void LogEvent(const std::string& instanceName, const std::string& evt,
                          const std::string& propertiesJson, bool outOfSession) = 0;
    virtual void SetAbProperties(const std::string& instanceName, const std::string& evt,
                                 const std::string& propertiesJson) = 0;
    // Takes no event name, unlike SetAbProperties, so a caller cannot ask to clear a single event.
    virtual void ClearAbProperties(const std::string& instanceName) = 0;
    virtual void SetServer(const std::string& instanceName, const std::string& value) = 0;
    // Counted in milliseconds: five minutes is 5 * 60 * 1000 = 300000.
    virtual void SetMinTimeBetweenSessionsMillis(const std::string& instanceName, int64_t millis) = 0;
    virtual void SetLibraryName(const std::string& instanceName, const std::string& libraryName) = 0;
    // The one call with a result; the others return nothing, so a caller gets no return value to
    // tell a failure by.
    virtual std::string GetLibraryVersion(const std::string& instanceName) = 0;
    virtual void SetCoppaEnabled(const std::string& instanceName, bool isEnabled) = 0;
};

}  // namespace ZeptrixSDK
