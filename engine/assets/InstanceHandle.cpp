/*
 * Lets a caller read, await, force or release one pending instance through a shared operation.
 * Copies of a handle see the same state, and a default handle is simply empty.
 */
#include "engine/assets/InstanceHandle.h"

namespace Engine {

const std::string& InstanceHandle::Error() const {
    // Gives the returned reference something lasting to refer to when there is no operation.
    static const std::string none;
    return _op ? _op->error : none;
}
const std::string& InstanceHandle::Address() const {
    static const std::string none;
    return _op ? _op->address : none;
}

void InstanceHandle::OnCompleted(std::function<void(InstanceHandle)> callback) const {
    if (!IsValid()) return;
    // Completion has already run the stored list, so a late callback is called directly.
    if (_op->done) {
        callback(*this);
        return;
    }
    _op->callbacks.push_back(
        [callback = std::move(callback)](const std::shared_ptr<Detail::InstanceOperation>& op) {
            callback(InstanceHandle(op));
        });
}

GameObject* InstanceHandle::WaitForCompletion() const {
    if (IsValid()) Detail::CompleteOperation(_op);
    return Result();
}

void InstanceHandle::Release() {
    if (_op) Detail::ReleaseOperation(_op);
}

Task<GameObject*> InstanceHandle::Await(std::shared_ptr<Detail::InstanceOperation> op) {
    if (op && !op->done && !op->released) {
        // Also ends on release, since a released operation never becomes done and the wait would
        // not finish; the result is then null.
        auto w = WaitUntil([op] { return op->done || op->released; });
        co_await std::move(w);
    }
    co_return InstanceHandle(op).Result();
}

}  // namespace Engine
