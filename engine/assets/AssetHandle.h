#pragma once
// The handle of one asset load by address. Each load takes one reference on
// the loaded asset (loads of the same address and type share it); Release
// gives the reference back, and the asset is freed when its last reference
// goes. Copies of a handle are the same handle: releasing one releases them
// all, and a second Release is harmless. A handle that is never released keeps
// its asset until Assets::Reset.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetOperation.h"
#include "engine/scene/Task.h"

namespace Engine {

template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<Detail::AssetOperation> op) : _op(std::move(op)) {}

    // Made by a load and not released.
    bool IsValid() const { return _op && !_op->released; }
    bool IsDone() const { return _op && _op->done; }
    AsyncOperationStatus Status() const { return IsValid() ? _op->status : AsyncOperationStatus::None; }
    // The asset once loaded; null while loading, after a failure and after release.
    T* Result() const { return IsValid() && _op->asset ? static_cast<T*>(_op->asset.get()) : nullptr; }
    // Why the load failed (empty otherwise).
    const std::string& Error() const {
        static const std::string none;
        return _op ? _op->error : none;
    }
    const std::string& Address() const {
        static const std::string none;
        return _op ? _op->address : none;
    }

    // Runs `callback` when the load completes (at once when it has). Not after release.
    void OnCompleted(std::function<void(AssetHandle<T>)> callback) const {
        if (!IsValid()) return;
        if (_op->done) {
            callback(*this);
            return;
        }
        _op->callbacks.push_back(
            [callback = std::move(callback)](const std::shared_ptr<Detail::AssetOperation>& op) {
                callback(AssetHandle<T>(op));
            });
    }
    // Finishes a pending load now and gives its result.
    T* WaitForCompletion() const {
        if (IsValid()) Detail::CompleteOperation(_op);
        return Result();
    }
    // A task that completes with the result (null on failure or release).
    Task<T*> AsTask() const { return Await(_op); }

    void Release() {
        if (_op) Detail::ReleaseOperation(_op);
    }

private:
    static Task<T*> Await(std::shared_ptr<Detail::AssetOperation> op) {
        if (op && !op->done && !op->released) {
            auto w = WaitUntil([op] { return op->done || op->released; });
            co_await std::move(w);
        }
        co_return AssetHandle<T>(op).Result();
    }
    std::shared_ptr<Detail::AssetOperation> _op;
};

}  // namespace Engine
