#pragma once
// The handle of one object created from a template by address
// (Assets::InstantiateAsync). Release destroys the instance when it is still
// alive (a scene unloaded before may have taken it already) and invalidates
// the handle; a second Release is harmless.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetOperation.h"
#include "engine/scene/Task.h"

namespace Engine {

class InstanceHandle {
public:
    InstanceHandle() = default;
    explicit InstanceHandle(std::shared_ptr<Detail::InstanceOperation> op) : _op(std::move(op)) {}

    bool IsValid() const { return _op && !_op->released; }
    bool IsDone() const { return _op && _op->done; }
    AsyncOperationStatus Status() const { return IsValid() ? _op->status : AsyncOperationStatus::None; }
    // The new object once created (null before, on failure, after release or once destroyed).
    GameObject* Result() const { return IsValid() ? _op->instance.Get() : nullptr; }
    const std::string& Error() const;
    const std::string& Address() const;

    void OnCompleted(std::function<void(InstanceHandle)> callback) const;
    // Creates a pending instance now and gives it.
    GameObject* WaitForCompletion() const;
    Task<GameObject*> AsTask() const { return Await(_op); }
    void Release();

private:
    static Task<GameObject*> Await(std::shared_ptr<Detail::InstanceOperation> op);
    std::shared_ptr<Detail::InstanceOperation> _op;
};

}  // namespace Engine
