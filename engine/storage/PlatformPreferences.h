#pragma once
// The phone's platform preferences (read by the native bridge), a second
// store of the same kind: "platform_prefs.json" in the data directory.
#include "engine/storage/PreferenceStore.h"

namespace Engine {

class PlatformPreferences {
public:
    static constexpr const char* FILE_NAME = "platform_prefs.json";

    static PreferenceStore& Store();
    static void Close();
    static void Abandon();
};

}  // namespace Engine
