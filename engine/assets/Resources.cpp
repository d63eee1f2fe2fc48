/*
 * Finds resource files and keeps loaded resources in a cache keyed by path and type. The Load
 * template asks Cached first, and on a miss runs the loader and then calls Store or Failed.
 * Entries have no reference count of their own: the shared pointers held by callers show what is
 * in use.
 */
#include "engine/assets/Resources.h"

#include <filesystem>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/ContentAddress.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"

namespace Engine {

namespace {
using CacheKey = std::pair<std::string, std::type_index>;
std::map<CacheKey, std::shared_ptr<void>>& ResourceCache() {
    static std::map<CacheKey, std::shared_ptr<void>> cache;
    return cache;
}
}  // namespace

std::string Resources::ResourceFile(std::string_view path) {
    // An invalid path and a missing file both end as an empty string, so callers need just one
    // check.
    std::string file = ContentAddress::File("resources", path);
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec) ? file : std::string();
}

bool Resources::Exists(std::string_view path) {
    return Templates::Has(path) || !ResourceFile(path).empty();
}

std::shared_ptr<void> Resources::Cached(std::string_view path, std::type_index type) {
    auto it = ResourceCache().find(CacheKey{std::string(path), type});
    return it == ResourceCache().end() ? nullptr : it->second;
}

void Resources::Store(std::string_view path, std::type_index type, std::shared_ptr<void> asset) {
    ResourceCache()[CacheKey{std::string(path), type}] = std::move(asset);
}

void Resources::Failed(std::string_view path, const std::string& error) {
    Log::Errorf("Cannot load the resource '{}': {}", path, error);
}

void Resources::UnloadUnusedAssets() {
    auto& cache = ResourceCache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means the cache is the sole holder. erase returns the next iterator, which
        // keeps the walk valid while entries are removed.
        if (it->second.use_count() == 1)
            it = cache.erase(it);
        else
            ++it;
    }
}

void Resources::Reset() {
    ResourceCache().clear();
}

}  // namespace Engine
