#pragma once
// Cancellation for tasks: a token is cancelled by its source, or when the
// object it was taken from is destroyed.
#include <memory>

#include "engine/scene/Object.h"

namespace Engine {

class CancellationToken {
public:
    CancellationToken() = default;  // never cancelled
    // Cancelled once the object is destroyed (or marked for destruction).
    static CancellationToken OnDestroy(const Object* object) {
        CancellationToken t;
        if (object) t._life = object->Life(), t._watchesObject = true;
        return t;
    }
    bool IsCancellationRequested() const {
        if (_flag && *_flag) return true;
        if (_watchesObject) {
            auto life = _life.lock();
            if (!life || life->destroyPending) return true;
        }
        return false;
    }
    bool CanBeCanceled() const { return _flag || _watchesObject; }

private:
    friend class CancellationSource;
    std::shared_ptr<bool> _flag;
    std::weak_ptr<LifeToken> _life;
    bool _watchesObject = false;
};

class CancellationSource {
public:
    CancellationSource() : _flag(std::make_shared<bool>(false)) {}
    void Cancel() { *_flag = true; }
    bool IsCancellationRequested() const { return *_flag; }
    CancellationToken Token() const {
        CancellationToken t;
        t._flag = _flag;
        return t;
    }

private:
    std::shared_ptr<bool> _flag;
};

// Thrown out of an await whose token was cancelled; a task that lets it pass ends as cancelled.
struct TaskCanceledException : std::exception {
    const char* what() const noexcept override { return "task canceled"; }
};

}  // namespace Engine
