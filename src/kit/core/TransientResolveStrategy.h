#pragma once
// A new TImpl (given its dependencies) at every resolve.
#include "kit/core/IResolveStrategy.h"

namespace OrvantSDK {

template <class T, class TImpl>
class TransientResolveStrategy : public IResolveStrategy<T> {
public:
    std::shared_ptr<T> Resolve(IServiceLocator& serviceLocator) override {
        return Detail::CreateService<TImpl>(serviceLocator);
    }
};

}  // namespace OrvantSDK
