#pragma once
// The saved values' road to the key-value preference store; every write also
// goes to the trace (kind "save"; a saved value writing its default for a key
// the store does not hold yet adds "default": true).
#include <string>

namespace Modules::Saves {

class PrefsStore {
public:
    static bool HasKey(const std::string& key);
    static int Read(const std::string& key, int fallback);
    static bool Read(const std::string& key, bool fallback);
    static float Read(const std::string& key, float fallback);
    static std::string Read(const std::string& key, const std::string& fallback);
    static void Write(const std::string& key, int value, bool isDefault = false);
    static void Write(const std::string& key, bool value, bool isDefault = false);
    static void Write(const std::string& key, float value, bool isDefault = false);
    static void Write(const std::string& key, const std::string& value, bool isDefault = false);
    static void Flush();
};

}  // namespace Modules::Saves
