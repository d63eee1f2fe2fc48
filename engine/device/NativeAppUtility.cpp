/*
 * Answers preference reads from two sources: the platform store first, then the device profile.
 * Both methods check their arguments before any lookup and throw a Java exception when the types
 * are wrong.
 */
#include "engine/device/NativeAppUtility.h"

#include "engine/core/JsonNumber.h"
#include "engine/device/AndroidJavaException.h"
#include "engine/device/DeviceProfile.h"
#include "engine/storage/PlatformPreferences.h"

namespace Engine {
namespace {
std::string TextArg(const AndroidArgs& args, size_t i, const char* method) {
    if (i >= args.size() || !std::holds_alternative<std::string>(args[i]))
        throw AndroidJavaException(std::string(NativeAppUtility::CLASS_NAME) + "." + method + ": argument " +
                                   std::to_string(i) + " must be a text");
    return std::get<std::string>(args[i]);
}
}  // namespace

AndroidNativeClass NativeAppUtility::Describe() {
    AndroidNativeClass c;
    c.staticMethods["GetPreferenceString"] = [](const AndroidArgs& args) -> AndroidValue {
        std::string key = TextArg(args, 0, "GetPreferenceString");
        auto& store = PlatformPreferences::Store();
        // Having the key is enough to settle the answer: the profile is then not consulted,
        // whatever kind of value the store holds.
        if (store.HasKey(key)) return store.GetString(key);
        const auto& prefs = DeviceProfile::Current().Preferences();
        auto it = prefs.find(key);
        if (it == prefs.end() || !it->is_string()) return std::string();
        return it->get<std::string>();
    };
    c.staticMethods["GetPreferenceInt"] = [](const AndroidArgs& args) -> AndroidValue {
        std::string key = TextArg(args, 0, "GetPreferenceInt");
        // The fallback is required even when the key exists, so a wrong call fails each time and
        // not just when the key is missing.
        if (args.size() < 2 || !std::holds_alternative<int>(args[1]))
            throw AndroidJavaException(std::string(CLASS_NAME) +
                                       ".GetPreferenceInt: argument 1 must be an int");
        auto& store = PlatformPreferences::Store();
        if (store.HasKey(key)) return store.GetInt(key, std::get<int>(args[1]));
        const auto& prefs = DeviceProfile::Current().Preferences();
        auto it = prefs.find(key);
        // A missing key and a value that gives no integer both end as nullopt, so with a fallback
        // of 7 either one returns 7.
        auto value = it == prefs.end() ? std::nullopt : JsonNumber::Integer<int>(*it);
        return value ? *value : std::get<int>(args[1]);
    };
    return c;
}

}  // namespace Engine
