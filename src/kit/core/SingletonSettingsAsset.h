#pragma once
// The base of settings assets that load themselves by their type name from
// <content>/resources/<TypeName>.json (T has a default constructor and
// `void Read(const nlohmann::json&, SettingsReader&)`). A missing asset is
// replaced by default values with a warning through the kit logger.
#include <memory>
#include <string>

#include <functional>

#include "kit/core/SettingsReader.h"
#include "kit/core/TypeName.h"

namespace OrvantSDK {

namespace Detail {
// Reads <content>/resources/<fileName>.json into `read`; false when there is no such file.
bool LoadSettingsAsset(const std::string& fileName,
                       const std::function<void(const nlohmann::json&, SettingsReader&)>& read);
void WarnSettingsAssetMissing(const std::string& fileName);
}  // namespace Detail

template <class T>
class SingletonSettingsAsset {
public:
    static std::string FileName() { return ShortTypeName(typeid(T)); }

    static T& Instance() {
        auto& cached = Cached();
        if (!cached) {
            auto loaded = std::make_shared<T>();
            if (Detail::LoadSettingsAsset(
                    FileName(), [&](const nlohmann::json& j, SettingsReader& r) { loaded->Read(j, r); })) {
                cached = loaded;
            } else {
                Detail::WarnSettingsAssetMissing(FileName());
                cached = std::make_shared<T>();
            }
        }
        return *cached;
    }
    static bool DoesInstanceExist() {
        return Cached() ||
               Detail::LoadSettingsAsset(FileName(), [](const nlohmann::json&, SettingsReader&) {});
    }
    // Forgets the cached instance (tests).
    static void Reset() { Cached().reset(); }

private:
    static std::shared_ptr<T>& Cached() {
        static std::shared_ptr<T> cached;
        return cached;
    }
};

}  // namespace OrvantSDK
