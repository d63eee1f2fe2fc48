#pragma once
// The Firebase modules in use (Analytics always among them).
#include "kit/core/FirebaseModule.h"
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class FirebaseSettings {
public:
    FirebaseModule ActiveModules() const { return _activeModules; }
    void SetActiveModules(FirebaseModule v) {
        _activeModules = FirebaseModule(int(v) | int(FirebaseModule::Analytics));
    }
    // The Firebase switch of the analytics settings in Settings::Instance().
    static bool IsFirebaseEnabled();
    bool IsModuleActive(FirebaseModule flags) const {
        return IsFirebaseEnabled() && (int(_activeModules) & int(flags)) == int(flags);
    }

    void Read(const nlohmann::json& obj, SettingsReader& r) {
        int v = int(_activeModules);
        r.Int(obj, "_activeModules", v);
        if (v != int(_activeModules)) SetActiveModules(FirebaseModule(v & 7));
    }

private:
    FirebaseModule _activeModules = FirebaseModule::None;
};

}  // namespace OrvantSDK
