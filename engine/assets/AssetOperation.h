#pragma once
// The shared state behind asset handles (internal to engine/assets).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetSource.h"
#include "engine/assets/AsyncOperationStatus.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine::Detail {

struct AssetOperation {
    using Loader = std::function<std::shared_ptr<void>(const AssetSource&, std::string& error)>;
    AssetOperation(std::string address, std::type_index type, Loader load)
        : address(std::move(address)), type(type), load(std::move(load)) {}

    std::string address;
    std::type_index type;
    Loader load;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool done = false;
    bool released = false;
    std::string error;
    std::shared_ptr<void> asset;  // holds one reference of the cache entry while set
    std::vector<std::function<void(const std::shared_ptr<AssetOperation>&)>> callbacks;
};

struct InstanceOperation {
    std::string address;
    Ref<Transform> parent;
    bool hadParent = false;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool done = false;
    bool released = false;
    std::string error;
    Ref<GameObject> instance;
    std::vector<std::function<void(const std::shared_ptr<InstanceOperation>&)>> callbacks;
};

// Loads now (when not done or released) and runs the completion callbacks.
void CompleteOperation(const std::shared_ptr<AssetOperation>& op);
void CompleteOperation(const std::shared_ptr<InstanceOperation>& op);
// Completes the operation on the next frame.
void CompleteNextFrame(std::shared_ptr<AssetOperation> op);
void CompleteNextFrame(std::shared_ptr<InstanceOperation> op);
void ReleaseOperation(const std::shared_ptr<AssetOperation>& op);
void ReleaseOperation(const std::shared_ptr<InstanceOperation>& op);

}  // namespace Engine::Detail
