/*
 * Loads the asset on the first Instance() call and returns the cached pointer from then on.
 * Reset() destroys the cached object, so pointers handed out earlier must not be used after it.
 */
#include "kit/core/CheckerSettingsSO.h"

#include "kit/core/SingletonSettingsAsset.h"

namespace OrvantSDK {
namespace {
struct Cache {
    bool loaded = false;
    std::unique_ptr<CheckerSettingsSO> instance;
};
Cache& C() {
    static Cache c;
    return c;
}
}  // namespace

CheckerSettingsSO* CheckerSettingsSO::Instance() {
    auto& c = C();
    if (!c.loaded) {
        // Set before the load, so a failure is remembered too.
        c.loaded = true;
        auto asset = std::make_unique<CheckerSettingsSO>();
        if (Detail::LoadSettingsAsset(
                Path(), [&](const nlohmann::json& j, SettingsReader& r) { asset->_settings.Read(j, r); }))
            c.instance = std::move(asset);
    }
    return c.instance.get();
}

void CheckerSettingsSO::Reset() {
    C() = Cache{};
}

}  // namespace OrvantSDK
