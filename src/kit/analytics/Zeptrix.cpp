/*
 * Keeps a process-wide table of named clients and forwards each client's operations to its native
 * platform object. An operation first turns any property map into JSON, then makes the native call
 * through Platform, which catches Java exceptions, and in most cases ends with a Trace line. Since
 * a refusal is swallowed there, callers get no result and the trace line still appears after a
 * failed call. The mutex guards only the table; the clients' own flags are plain members without a
 * lock.
 */
#include "kit/analytics/Zeptrix.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/AndroidJavaException.h"
#include "kit/analytics/JsonWriter.h"
#include "kit/analytics/ZeptrixAndroid.h"

namespace ZeptrixSDK {
namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
std::string Json(const PropertyMap* properties) {
    return OrvantSDK::JsonWriter::Write(properties ? *properties : PropertyMap());
}
}  // namespace

std::mutex Zeptrix::InstanceLock;
// Null until the first GetInstance and again after ResetInstances. As a raw pointer it is not
// freed at program exit, so the clients are destroyed only by ResetInstances.
std::map<std::string, std::unique_ptr<Zeptrix>>* Zeptrix::_instances = nullptr;

Zeptrix& Zeptrix::Instance() {
    return GetInstance();
}

Zeptrix& Zeptrix::GetInstance(const std::string& instanceName) {
    std::string name = instanceName.empty() ? DefaultInstanceName : instanceName;
    // The lock covers both lookup and creation, so two threads asking for a new name get the same
    // client. The constructor runs under it too, and std::mutex is not recursive: nothing called
    // from there may come back to GetInstance or ResetInstances.
    std::lock_guard lock(InstanceLock);
    if (!_instances) _instances = new std::map<std::string, std::unique_ptr<Zeptrix>>();
    // A new name gets a null entry here, which the next line fills.
    auto& client = (*_instances)[name];
    if (!client) client = std::make_unique<Zeptrix>(name);
    return *client;
}

// Destroys the clients, so references handed out earlier by Instance or GetInstance dangle and
// must be fetched again.
void Zeptrix::ResetInstances() {
    std::lock_guard lock(InstanceLock);
    delete _instances;
    _instances = nullptr;
}

// The body already makes a native call, which needs both _zeptrix and _instanceName, so it has to
// run after the member initializers. The build type is read once here; changing it later does not
// affect an existing client.
Zeptrix::Zeptrix(std::string instanceName)
    : _zeptrix(std::make_unique<ZeptrixAndroid>()),
      _instanceName(std::move(instanceName)),
      _isLogEnabled(Engine::Application::IsDevelopmentBuild()) {
    SetLibraryName(LibraryName);
}

void Zeptrix::Trace(const std::string& line) const {
    if (_isLogEnabled) Engine::Log::Debug(line);
}

// Only AndroidJavaException is caught; any other exception passes through to the caller. The
// operation text serves the error line, for example "ZEPTRIX: Init failed: ...".
template <class F>
void Zeptrix::Platform(const char* operation, F call) {
    try {
        call(*_zeptrix);
    } catch (const Engine::AndroidJavaException& e) {
        Engine::Log::Error(fmt::format("{}: {} failed: {}", SdkName, operation, e.what()));
    }
}

void Zeptrix::EnableLog(bool value) {
    // Set before the trace below, so switching logging on reports itself while switching it off is
    // silent.
    _isLogEnabled = value;
    Platform("EnableLog", [&](IZeptrixPlatform& p) { p.EnableLog(_instanceName, value); });
    Trace(fmt::format("{}: EnableLog {}", SdkName, BoolText(value)));
}

void Zeptrix::Init(const std::string& apiKey, const std::string& trackingId) {
    Trace(fmt::format("{} Package version: {}", SdkName, PackageVersion));
    // The version is fetched only to be logged, so without logging this native call is skipped. If
    // it fails, the string stays empty and the line ends after the colon.
    if (_isLogEnabled) {
        std::string version;
        Platform("GetLibraryVersion",
                 [&](IZeptrixPlatform& p) { version = p.GetLibraryVersion(_instanceName); });
        Trace("ZEPTRIX Native library version: " + version);
    }
    Platform("Init", [&](IZeptrixPlatform& p) { p.Init(_instanceName, apiKey, trackingId); });
}

void Zeptrix::SetTrackingOptions(const std::map<std::string, bool>& options) {
    PropertyMap map;
    for (auto& [key, value] : options) map.Set(key, value);
    std::string json = OrvantSDK::JsonWriter::Write(map);
    Platform("SetTrackingOptions", [&](IZeptrixPlatform& p) { p.SetTrackingOptions(_instanceName, json); });
    Trace("ZEPTRIX setting tracking options " + json);
}

void Zeptrix::SendEvent(const std::string& evt) {
    Platform("SendEvent", [&](IZeptrixPlatform& p) { p.LogEvent(_instanceName, evt); });
    Trace("ZEPTRIX sendEvent " + evt);
}

void Zeptrix::SendEvent(const std::string& evt, const PropertyMap* properties) {
    std::string json = Json(properties);
    Platform("SendEvent", [&](IZeptrixPlatform& p) { p.LogEvent(_instanceName, evt, json); });
    Trace("ZEPTRIX sendEvent " + evt + " with properties " + json);
}

void Zeptrix::SendEvent(const std::string& evt, const PropertyMap* properties, bool outOfSession) {
    std::string json = Json(properties);
    Platform("SendEvent", [&](IZeptrixPlatform& p) { p.LogEvent(_instanceName, evt, json, outOfSession); });
    Trace(fmt::format("ZEPTRIX sendEvent {} with properties {} and outOfSession {}", evt, json,
                      BoolText(outOfSession)));
}

void Zeptrix::SetAbProperties(const std::string& evt, const PropertyMap* properties) {
    std::string json = Json(properties);
    Platform("SetAbProperties", [&](IZeptrixPlatform& p) { p.SetAbProperties(_instanceName, evt, json); });
}

void Zeptrix::RemoveAbProperties() {
    Platform("RemoveAbProperties", [&](IZeptrixPlatform& p) { p.ClearAbProperties(_instanceName); });
    Trace("ZEPTRIX: Remove Ab Properties");
}

void Zeptrix::SetServer(const std::string& value) {
    Platform("SetServer", [&](IZeptrixPlatform& p) { p.SetServer(_instanceName, value); });
    Trace("ZEPTRIX:  SetServer " + value);
}

void Zeptrix::SetMinTimeBetweenSessionsMillis(int64_t millis) {
    Platform("SetMinTimeBetweenSessionsMillis",
             [&](IZeptrixPlatform& p) { p.SetMinTimeBetweenSessionsMillis(_instanceName, millis); });
    Trace(fmt::format("{}:  minTimeBetweenSessionsMillis {}", SdkName, millis));
}

void Zeptrix::SetLibraryName(const std::string& name) {
    Platform("SetLibraryName", [&](IZeptrixPlatform& p) { p.SetLibraryName(_instanceName, name); });
}

void Zeptrix::SetPrivacyRestrictionCoppa(bool value) {
    // Stored before the native call, so IsCoppaEnabled gives the requested value even when the
    // plugin refuses it.
    _enableCoppa = value;
    Platform("SetPrivacyRestrictionCoppa",
             [&](IZeptrixPlatform& p) { p.SetCoppaEnabled(_instanceName, value); });
    Trace(value ? "ZEPTRIX: COPPA enabled" : "ZEPTRIX: disableCoppaControl");
}

}  // namespace ZeptrixSDK
