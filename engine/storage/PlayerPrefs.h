#pragma once
// The game's preference store: "prefs.json" in the application's data
// directory (see PreferenceStore and SharedPreferenceStore). Writes stay in
// memory until Save(), a pause or the quit.
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

namespace Engine {

class PlayerPrefs {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // The explicit flush; true when the file holds every write.
    static bool Save() { return Store().Flush(); }

    static PreferenceStore& Store();
    // Flushes and closes the store (the next call reads the file again).
    static void Close();
    // Drops the store without flushing, as a killed process would (tests).
    static void Abandon();
};

}  // namespace Engine
