#pragma once
// Resources by path, the shipped resources the game and the kit load by name:
// "Orvant/OrvantSDKSettings" reads <ContentPath>/resources/Orvant/OrvantSDKSettings.json.
// A path that is a registered template name loads as a GameObjectTemplate.
// Loads complete at once and are cached per path and type until
// UnloadUnusedAssets (which drops what nobody holds) or Reset. A missing,
// malformed or wrongly typed resource gives null and logs an error naming the
// path or the file; nothing throws.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/AssetLoader.h"

namespace Engine {

class Resources {
public:
    // The content file of a resource path ("" for an invalid path).
    static std::string ResourceFile(std::string_view path);
    static bool Exists(std::string_view path);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::type_index type(typeid(T));
        if (auto cached = Cached(path, type)) return std::static_pointer_cast<T>(cached);
        std::string error;
        auto asset = AssetLoader<T>::Load(AssetSource{std::string(path), ResourceFile(path)}, error);
        if (!asset) {
            Failed(path, error);
            return nullptr;
        }
        Store(path, type, asset);
        return asset;
    }

    static void UnloadUnusedAssets();
    static void Reset();

private:
    static std::shared_ptr<void> Cached(std::string_view path, std::type_index type);
    static void Store(std::string_view path, std::type_index type, std::shared_ptr<void> asset);
    static void Failed(std::string_view path, const std::string& error);
};

}  // namespace Engine
