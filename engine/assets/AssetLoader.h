#pragma once
// How an asset type is made from its source. Specialise AssetLoader<T> with
//   static std::shared_ptr<T> Load(const AssetSource& source, std::string& error);
// to make another type loadable (null plus an error text when it cannot be).
// Built in: settings records (the file read with SettingsLoader), JsonAsset
// (the file's document) and GameObjectTemplate (a registered template).
#include <memory>
#include <string>

#include "engine/assets/AssetSource.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/SettingsLoader.h"

namespace Engine {

template <class T>
struct AssetLoader;

namespace Detail {
// The first error of a report, for an operation's error text.
std::string FirstError(const SettingsReport& report);
}  // namespace Detail

template <SettingsRecord T>
struct AssetLoader<T> {
    static std::shared_ptr<T> Load(const AssetSource& source, std::string& error) {
        if (source.file.empty()) {
            error = "no settings file for '" + source.name + "'";
            return nullptr;
        }
        auto record = std::make_shared<T>();
        auto report = SettingsLoader::LoadFile(source.file, *record);
        if (!report.Loaded()) {
            error = Detail::FirstError(report);
            return nullptr;
        }
        return record;
    }
};

template <>
struct AssetLoader<JsonAsset> {
    static std::shared_ptr<JsonAsset> Load(const AssetSource& source, std::string& error);
};

template <>
struct AssetLoader<GameObjectTemplate> {
    static std::shared_ptr<GameObjectTemplate> Load(const AssetSource& source, std::string& error);
};

}  // namespace Engine
