#pragma once
// One TImpl, created (and given its dependencies) on the first resolve and kept.
#include "kit/core/IResolveStrategy.h"

namespace OrvantSDK {

template <class T, class TImpl>
class SingletonResolveStrategy : public IResolveStrategy<T> {
public:
    std::shared_ptr<T> Resolve(IServiceLocator& serviceLocator) override {
        if (!_isInitialised) {
            _singleton = Detail::CreateService<TImpl>(serviceLocator);
            _isInitialised = true;
        }
        return _singleton;
    }
    void Dispose() override { _singleton.reset(); }

private:
    std::shared_ptr<T> _singleton;
    bool _isInitialised = false;
};

}  // namespace OrvantSDK
