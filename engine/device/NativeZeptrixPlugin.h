#pragma once
// The publisher's analytics plugin, class "com.orvant.zeptrix.ZeptrixPlugin":
// static methods only, each with the instance name first:
//   "init"(instance, application, apiKey, userId), "enableForegroundTracking"(instance, application),
//   "setDebug"(instance, bool), "setTrackingOptions"(instance, json),
//   "logEvent"(instance, event[, json[, outOfSession]]), "setAbProperties"(instance, event, json),
//   "clearAbProperties"(instance), "setServer"(instance, text),
//   "setMinTimeBetweenSessionsMillis"(instance, long), "setLibraryName"(instance, text),
//   "getLibraryVersion"(instance) -> LIBRARY_VERSION, "enableCoppaControl"(instance),
//   "disableCoppaControl"(instance).
// An argument of the wrong kind raises AndroidJavaException (the application must
// be an "android.app.Application" object). Every accepted call is journalled and
// written to the trace as kind "zeptrix"; the api key and the user id appear there
// only as "set" or "" (they are kept per instance for whoever asks).
#include <map>
#include <string>
#include <vector>

#include "engine/device/AndroidBridge.h"

namespace Engine {

class NativeZeptrixPlugin {
public:
    static constexpr const char* CLASS_NAME = "com.orvant.zeptrix.ZeptrixPlugin";
    static constexpr const char* LIBRARY_VERSION = "3.4.0";

    struct Call {
        std::string method;
        // The instance name first; texts, bools and numbers as text ("true", "1500"); the
        // application as "application"; the api key and the user id as "set" or "".
        std::vector<std::string> args;
        bool operator==(const Call&) const = default;
    };
    struct Instance {
        std::string apiKey;
        std::string userId;
        std::string server;
        std::string libraryName;
        bool initialized = false;
        bool foregroundTracking = false;
        bool debug = false;
        bool coppa = false;
    };

    static AndroidNativeClass Describe();

    // Every call since the last Clear, in order.
    static std::vector<Call> Journal();
    // What the plugin holds for an instance name (a default record for an unknown one).
    static Instance State(const std::string& instanceName);
    static void Clear();
};

}  // namespace Engine
