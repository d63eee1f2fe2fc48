/*
 * Translates each platform operation into a static call on the plugin's Java class, passing the
 * instance name along so that one plugin can serve several clients. Nothing is kept here between
 * calls except the class handle. Exceptions are not caught in this layer: they travel up to
 * Zeptrix::Platform, which logs them. Only Init needs more than its arguments, as it must first
 * find the application object.
 */
#include "kit/analytics/ZeptrixAndroid.h"

#include "engine/device/AndroidJavaException.h"

namespace ZeptrixSDK {
namespace {
// Goes from the engine's current activity to its application. Both failures are thrown as
// AndroidJavaException, the one type Zeptrix::Platform catches, so a missing activity is logged
// and does not escape to the game.
Engine::AndroidObject ApplicationContext() {
    auto activity = Engine::AndroidJavaClass(ZeptrixAndroid::ActivityClass)
                        .GetStatic<Engine::AndroidObject>("currentActivity");
    if (!activity) throw Engine::AndroidJavaException("no current activity");
    auto application = activity->Call("getApplication", {});
    // The call returns a variant: get_if gives null when it holds another type, and the second
    // test rejects a null object of the right type.
    auto* object = std::get_if<Engine::AndroidObject>(&application);
    if (!object || !*object) throw Engine::AndroidJavaException("the activity has no application");
    return *object;
}
}  // namespace

void ZeptrixAndroid::Init(const std::string& instanceName, const std::string& apiKey,
                          const std::string& userId) {
    // Fetched before any plugin call, so a failure here leaves the plugin untouched.
    auto context = ApplicationContext();
    _pluginClass.CallStatic("init", instanceName, context, apiKey, userId);
    // Reached only if "init" did not throw, and given the same application object.
    _pluginClass.CallStatic("enableForegroundTracking", instanceName, context);
}

void ZeptrixAndroid::EnableLog(const std::string& instanceName, bool isDebug) {
    _pluginClass.CallStatic("setDebug", instanceName, isDebug);
}

void ZeptrixAndroid::SetTrackingOptions(const std::string& instanceName,
                                        const std::string& trackingOptionsJson) {
    _pluginClass.CallStatic("setTrackingOptions", instanceName, trackingOptionsJson);
}

// The three overloads share one Java method name and differ only in the arguments passed, so the
// plugin has to tell them apart by these.
void ZeptrixAndroid::LogEvent(const std::string& instanceName, const std::string& evt) {
    _pluginClass.CallStatic("logEvent", instanceName, evt);
}

void ZeptrixAndroid::LogEvent(const std::string& instanceName, const std::string& evt,
                              const std::string& propertiesJson) {
    _pluginClass.CallStatic("logEvent", instanceName, evt, propertiesJson);
}

void ZeptrixAndroid::LogEvent(const std::string& instanceName, const std::string& evt,
                              const std::string& propertiesJson, bool outOfSession) {
    _pluginClass.CallStatic("logEvent", instanceName, evt, propertiesJson, outOfSession);
}

void ZeptrixAndroid::SetAbProperties(const std::string& instanceName, const std::string& evt,
                                     const std::string& propertiesJson) {
    _pluginClass.CallStatic("setAbProperties", instanceName, evt, propertiesJson);
}

void ZeptrixAndroid::ClearAbProperties(const std::string& instanceName) {
    _pluginClass.CallStatic("clearAbProperties", instanceName);
}

void ZeptrixAndroid::SetServer(const std::string& instanceName, const std::string& value) {
    _pluginClass.CallStatic("setServer", instanceName, value);
}

void ZeptrixAndroid::SetMinTimeBetweenSessionsMillis(const std::string& instanceName, int64_t millis) {
    // int64_t is long on some platforms and long long on others; the cast gives the bridge the
    // same argument type on each.
    _pluginClass.CallStatic("setMinTimeBetweenSessionsMillis", instanceName, static_cast<long long>(millis));
}

void ZeptrixAndroid::SetLibraryName(const std::string& instanceName, const std::string& libraryName) {
    _pluginClass.CallStatic("setLibraryName", instanceName, libraryName);
}

std::string ZeptrixAndroid::GetLibraryVersion(const std::string& instanceName) {
    return _pluginClass.CallStatic<std::string>("getLibraryVersion", instanceName);
}

void ZeptrixAndroid::SetCoppaEnabled(const std::string& instanceName, bool isEnabled) {
    // The plugin has a separate method for each state, so the flag picks the name and is not
    // passed on.
    _pluginClass.CallStatic(isEnabled ? "enableCoppaControl" : "disableCoppaControl", instanceName);
}

}  // namespace ZeptrixSDK
