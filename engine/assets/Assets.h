#pragma once
// Assets by address.
//
// An address maps to the content file <ContentPath>/assets/<address>.json
// ("Levels/Level_01" -> content/assets/Levels/Level_01.json); an address is a
// relative path of letters, digits, spaces and "_-.()/" without "..". Object
// templates are registered by address with Templates and load as
// GameObjectTemplate assets or are created with InstantiateAsync.
//
//   auto h = Engine::Assets::LoadAssetAsync<LevelSettings>("Settings/LevelSettings");
//   h.OnCompleted([](auto handle) { use(handle.Result()); });   // on the next frame
//   ...
//   h.Release();                                                // frees it with the last reference
//
// LoadAsset completes at once; LoadAssetAsync and InstantiateAsync complete
// on the next frame (in the routine phase), and their callbacks run there. A
// load of an unknown address, a missing or malformed file fails: the handle's
// Status() is Failed, Error() says why (naming the address or the file) and
// the error is logged. Nothing throws. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/InstanceHandle.h"

namespace Engine {

class Assets {
public:
    static bool IsValidAddress(std::string_view address);
    // The content file of an address ("" for an invalid address).
    static std::string AddressFile(std::string_view address);
    // An asset file or a registered template answers to the address.
    static bool Exists(std::string_view address);

    template <class T>
    static AssetHandle<T> LoadAsset(std::string address) {
        auto op = MakeOperation<T>(std::move(address));
        Detail::CompleteOperation(op);
        return AssetHandle<T>(op);
    }
    template <class T>
    static AssetHandle<T> LoadAssetAsync(std::string address) {
        auto op = MakeOperation<T>(std::move(address));
        Detail::CompleteNextFrame(op);
        return AssetHandle<T>(op);
    }
    template <class T>
    static AssetHandle<T> LoadAsset(const AssetReference& reference) {
        return LoadAsset<T>(reference.Address());
    }
    template <class T>
    static AssetHandle<T> LoadAssetAsync(const AssetReference& reference) {
        return LoadAssetAsync<T>(reference.Address());
    }

    // A copy of the template at `address` under `parent` (or in the active
    // scene), created on the next frame. Fails when the parent is destroyed
    // meanwhile or no template has the address.
    static InstanceHandle InstantiateAsync(std::string address, Transform* parent = nullptr);
    static InstanceHandle InstantiateAsync(std::string address, const Vector3& position,
                                           const Quaternion& rotation, Transform* parent = nullptr);
    static InstanceHandle InstantiateAsync(const AssetReference& reference, Transform* parent = nullptr) {
        return InstantiateAsync(reference.Address(), parent);
    }
    static InstanceHandle InstantiateAsync(const AssetReference& reference, const Vector3& position,
                                           const Quaternion& rotation, Transform* parent = nullptr) {
        return InstantiateAsync(reference.Address(), position, rotation, parent);
    }

    // How many assets are loaded, and the references held on one (tests, debugging).
    static int LoadedCount();
    template <class T>
    static int ReferenceCount(std::string_view address) {
        return ReferenceCount(address, std::type_index(typeid(T)));
    }

    // Forgets every loaded asset (handles still held read as released).
    static void Reset();

private:
    template <class T>
    static std::shared_ptr<Detail::AssetOperation> MakeOperation(std::string address) {
        return std::make_shared<Detail::AssetOperation>(
            std::move(address), std::type_index(typeid(T)),
            [](const AssetSource& source, std::string& error) -> std::shared_ptr<void> {
                return AssetLoader<T>::Load(source, error);
            });
    }
    static int ReferenceCount(std::string_view address, std::type_index type);
};

}  // namespace Engine
