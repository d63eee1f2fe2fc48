/*
 * Turns a content address into a shared, read-only controller or clip. Both loaders go through one
 * template, handing it their own cache map, file path and parser; it tries the cache, then the
 * path, then reads, parses and stores. A failure is logged and returned as null but not cached, so
 * a later call tries the file again. The cache is process-wide and has no lock, so loads must not
 * run on several threads at once.
 */
#include "engine/anim/AnimationAssets.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/ContentAddress.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
// The maps hold owning pointers, so a loaded asset stays alive until the cache is cleared, even
// when nobody else uses it.
struct Cache {
    std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
};
Cache& C() {
    static Cache c;
    return c;
}

bool ReadJson(const std::string& path, nlohmann::json& out) {
    std::ifstream in(path);
    if (!in) {
        Log::Errorf("animation asset {} cannot be opened", path);
        return false;
    }
    // The false argument turns off parse exceptions; bad syntax gives a discarded value instead,
    // tested next.
    out = nlohmann::json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        Log::Errorf("animation asset {} is not valid JSON", path);
        return false;
    }
    return true;
}

template <class T, class Parse>
std::shared_ptr<const T> Load(std::map<std::string, std::shared_ptr<const T>>& cache,
                              const std::string& address, const std::string& path, Parse parse) {
    if (auto it = cache.find(address); it != cache.end()) return it->second;
    if (path.empty()) {
        Log::Errorf("animation asset address '{}' is not a content address (no \"..\", no outside path)",
                    address);
        return nullptr;
    }
    nlohmann::json json;
    if (!ReadJson(path, json)) return nullptr;
    // The parsers throw on wrong content, with the source path already in their message. Storing
    // comes after parsing, so a malformed asset never enters the cache.
    try {
        std::shared_ptr<const T> asset = parse(json, path);
        cache.emplace(address, asset);
        return asset;
    } catch (const std::exception& e) {
        Log::Errorf("animation asset {}", e.what());
        return nullptr;
    }
}
}  // namespace

std::string AnimationAssets::ControllerPath(const std::string& address) {
    return ContentAddress::File("anim", address);
}

std::string AnimationAssets::ClipPath(const std::string& address) {
    return ContentAddress::File("anim/clips", address);
}

std::shared_ptr<const AnimatorController> AnimationAssets::LoadController(const std::string& address) {
    return Load<AnimatorController>(C().controllers, address, ControllerPath(address),
                                    [&](const nlohmann::json& j, const std::string& path) {
                                        auto c = AnimatorController::FromJson(j, path);
                                        // The name must be filled in here, while the controller is
                                        // still mutable; callers receive it as const.
                                        if (c->Name().empty()) c->SetName(address);
                                        return c;
                                    });
}

std::shared_ptr<const AnimationClip> AnimationAssets::LoadClip(const std::string& address) {
    return Load<AnimationClip>(
        C().clips, address, ClipPath(address),
        [](const nlohmann::json& j, const std::string& path) { return AnimationClip::FromJson(j, path); });
}

void AnimationAssets::ClearCache() {
    // Drops only the cache's own references. Assets still held elsewhere stay valid, but the next
    // load gives a separate object.
    C().controllers.clear();
    C().clips.clear();
}

}  // namespace Engine
