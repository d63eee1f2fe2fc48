/*
 * Turns addresses into loaded assets and template instances. Each request is an operation object
 * shared with its handles. It is completed either at once or by a coroutine one frame later:
 * CompleteOperation does the work, sets the status, then runs the callbacks. Loaded assets sit in
 * one cache keyed by address and type, and an entry stays while operations hold references to it.
 * Instances are not cached: each operation has its own object, which release destroys. The done
 * and released flags make repeated completion or release a no-op.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/ContentAddress.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"

namespace Engine {
namespace {

// One loaded asset with the number of operations holding it. The entry starts at 1 and is erased
// when a release brings it to 0.
struct CacheEntry {
    std::shared_ptr<void> asset;
    int refs = 0;
};

using CacheKey = std::pair<std::string, std::type_index>;

// A function-local static, so the map is built on first use and does not depend on static
// initialisation order.
std::map<CacheKey, CacheEntry>& Cache() {
    static std::map<CacheKey, CacheEntry> cache;
    return cache;
}

std::string ContentFile(std::string_view folder, std::string_view name) {
    return ContentAddress::File(folder, name);
}

// The error_code overload reports a file system failure as false instead of throwing.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Takes the pointer by value: the coroutine then owns a share of the operation across the wait,
// even if every handle is dropped meanwhile. A release during the wait needs no cancelling, since
// CompleteOperation returns early for it.
Task<void> RunNextFrame(std::shared_ptr<Detail::AssetOperation> op) {
    co_await NextFrame();
    Detail::CompleteOperation(op);
}

Task<void> RunInstanceNextFrame(std::shared_ptr<Detail::InstanceOperation> op) {
    co_await NextFrame();
    Detail::CompleteOperation(op);
}

}  // namespace

namespace Detail {

bool AssetAddressExists(std::string_view address) {
    return Assets::Exists(address);
}

// Skips issues of other levels, and falls back to naming the file when the report holds no error.
std::string FirstError(const SettingsReport& report) {
    for (auto& issue : report.Issues())
        if (issue.level == LogLevel::Error) return issue.Text();
    return "cannot load '" + report.File() + "'";
}

void CompleteOperation(const std::shared_ptr<AssetOperation>& op) {
    if (op->done || op->released) return;
    // Set before the loader and callbacks run, so a nested call for this operation returns at the
    // check above instead of loading twice.
    op->done = true;
    if (!Assets::IsValidAddress(op->address)) {
        op->error = "invalid address '" + op->address + "'";
    } else {
        CacheKey key{op->address, op->type};
        auto& cache = Cache();
        auto it = cache.find(key);
        if (it != cache.end()) {
            // A hit shares the cached object and skips the loader: a second load of the same
            // address and type gives refs 2, and two releases are then needed to drop the entry.
            ++it->second.refs;
            op->asset = it->second.asset;
        } else {
            std::string file = Assets::AddressFile(op->address);
            // A missing file is not yet a failure. The loader gets an empty file name and decides,
            // because a template loads by name alone.
            if (!FileExists(file)) file.clear();
            std::string error;
            auto asset = op->load(AssetSource{op->address, file}, error);
            if (asset) {
                // Only a successful load is stored, so a failed address is tried afresh by the
                // next operation.
                cache[key] = CacheEntry{asset, 1};
                op->asset = std::move(asset);
            } else {
                op->error = error.empty() ? "no asset at address '" + op->address + "'" : error;
            }
        }
    }
    if (op->asset) {
        op->status = AsyncOperationStatus::Succeeded;
    } else {
        op->status = AsyncOperationStatus::Failed;
        Log::Errorf("Cannot load the asset at address '{}': {}", op->address, op->error);
    }
    // Moved to a local first, so a callback that releases the operation clears the member list and
    // not the one being walked.
    auto callbacks = std::move(op->callbacks);
    op->callbacks.clear();
    for (auto& cb : callbacks) {
        // Checked before each callback: once one of them releases the operation, the rest are not
        // called.
        if (op->released) break;
        cb(op);
    }
}

void CompleteNextFrame(std::shared_ptr<AssetOperation> op) {
    RunNextFrame(std::move(op));
}

void ReleaseOperation(const std::shared_ptr<AssetOperation>& op) {
    if (op->released) return;
    op->released = true;
    op->callbacks.clear();
    if (!op->asset) return;
    auto it = Cache().find(CacheKey{op->address, op->type});
    // The pointer comparison guards against an entry made after Reset: an old handle must not
    // lower the count of a newer asset under the same key. The decrement runs only when that test
    // passes.
    if (it != Cache().end() && it->second.asset == op->asset && --it->second.refs <= 0) Cache().erase(it);
    op->asset.reset();
}

void CompleteOperation(const std::shared_ptr<InstanceOperation>& op) {
    if (op->done || op->released) return;
    op->done = true;
    // A destroyed parent reads as empty, just like no parent at all. hadParent tells the two
    // apart, so the object does not end up in the active scene by mistake.
    if (op->hadParent && !op->parent) {
        op->error = "the parent was destroyed before the instance was created";
    } else if (!Templates::Has(op->address)) {
        op->error = "no object template at address '" + op->address + "'";
    } else {
        // With neither position nor rotation set, the overload without a pose is used. If just one
        // is set, the other becomes zero or identity.
        GameObject* go = (op->position || op->rotation)
                             ? Instantiate(op->address, op->position.value_or(Vector3::Zero()),
                                           op->rotation.value_or(Quaternion::Identity()), op->parent.Get())
                             : Instantiate(op->address, op->parent.Get());
        if (go)
            op->instance = Ref<GameObject>(go);
        else
            op->error = "the template at address '" + op->address + "' built nothing";
    }
    if (op->instance) {
        op->status = AsyncOperationStatus::Succeeded;
    } else {
        op->status = AsyncOperationStatus::Failed;
        Log::Errorf("Cannot instantiate '{}': {}", op->address, op->error);
    }
    auto callbacks = std::move(op->callbacks);
    op->callbacks.clear();
    for (auto& cb : callbacks) {
        if (op->released) break;
        cb(op);
    }
}

void CompleteNextFrame(std::shared_ptr<InstanceOperation> op) {
    RunInstanceNextFrame(std::move(op));
}

void ReleaseOperation(const std::shared_ptr<InstanceOperation>& op) {
    if (op->released) return;
    op->released = true;
    op->callbacks.clear();
    // The instance may already be gone, for example with its scene, in which case the Ref gives
    // null and nothing is destroyed.
    if (GameObject* go = op->instance.Get()) Object::Destroy(go);
    op->instance.Reset();
}

}  // namespace Detail

bool Assets::IsValidAddress(std::string_view address) {
    return ContentAddress::IsValid(address);
}

std::string Assets::AddressFile(std::string_view address) {
    return ContentFile("assets", address);
}

// An invalid address gives an empty file name, which FileExists answers with false.
bool Assets::Exists(std::string_view address) {
    return Templates::Has(address) || FileExists(AddressFile(address));
}

InstanceHandle Assets::InstantiateAsync(std::string address, Transform* parent) {
    auto op = std::make_shared<Detail::InstanceOperation>();
    op->address = std::move(address);
    op->parent = Ref<Transform>(parent);
    op->hadParent = parent != nullptr;
    Detail::CompleteNextFrame(op);
    return InstanceHandle(op);
}

InstanceHandle Assets::InstantiateAsync(std::string address, const Vector3& position,
                                        const Quaternion& rotation, Transform* parent) {
    auto op = std::make_shared<Detail::InstanceOperation>();
    op->address = std::move(address);
    op->parent = Ref<Transform>(parent);
    op->hadParent = parent != nullptr;
    op->position = position;
    op->rotation = rotation;
    Detail::CompleteNextFrame(op);
    return InstanceHandle(op);
}

int Assets::LoadedCount() {
    return int(Cache().size());
}

// The same address loaded as two types has two entries, each with its own count.
int Assets::ReferenceCount(std::string_view address, std::type_index type) {
    auto it = Cache().find(CacheKey{std::string(address), type});
    return it == Cache().end() ? 0 : it->second.refs;
}

void Assets::Reset() {
    // Handles from before keep their asset alive; their release finds no entry.
    Cache().clear();
}

// Built-in loaders.

std::shared_ptr<JsonAsset> AssetLoader<JsonAsset>::Load(const AssetSource& source, std::string& error) {
    if (source.file.empty()) {
        error = "no file for '" + source.name + "'";
        return nullptr;
    }
    // ReadFile and Parse write their problems into this report. Parse is skipped when reading
    // fails, and the first error becomes the handle's message.
    SettingsReport report(source.file);
    std::string text;
    auto asset = std::make_shared<JsonAsset>();
    if (!SettingsLoader::ReadFile(source.file, text, report) ||
        !SettingsLoader::Parse(text, asset->root, report)) {
        error = Detail::FirstError(report);
        return nullptr;
    }
    return asset;
}

std::shared_ptr<GameObjectTemplate> AssetLoader<GameObjectTemplate>::Load(const AssetSource& source,
                                                                          std::string& error) {
    if (!Templates::Has(source.name)) {
        error = "no object template at '" + source.name + "'";
        return nullptr;
    }
    return std::make_shared<GameObjectTemplate>(source.name);
}

}  // namespace Engine
