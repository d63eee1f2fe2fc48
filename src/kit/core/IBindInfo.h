#pragma once
// The binding of one service type T, configured in the statement that binds it:
//   locator.Bind<ILogger>().AsSingleton<Logger>();
// Each configuring call replaces the strategy and returns the same binding. A
// Bind of an already bound type gives a refused binding: IsBound() is false,
// its configuring calls change nothing and it resolves nothing.
#include <functional>
#include <memory>
#include <type_traits>

#include "kit/core/BindInfoBase.h"
#include "kit/core/InstanceResolveStrategy.h"
#include "kit/core/MethodResolveStrategy.h"
#include "kit/core/ObjectResolveStrategy.h"
#include "kit/core/SingletonResolveStrategy.h"
#include "kit/core/TransientResolveStrategy.h"

namespace OrvantSDK {

template <class T>
class IBindInfo : public BindInfoBase {
public:
    IBindInfo(IServiceLocator& serviceLocator, bool refused)
        : BindInfoBase(std::type_index(typeid(T)), Detail::AssignableTypes<T>()),
          _serviceLocator(serviceLocator),
          _refused(refused) {}

    bool IsBound() const { return !_refused; }

    template <class TImpl>
    IBindInfo& AsSingleton(bool lazyInitiate = true) {
        static_assert(std::is_base_of_v<T, TImpl> || std::is_same_v<T, TImpl>, "TImpl must be a T");
        if (_refused) return *this;
        _resolveStrategy = std::make_unique<SingletonResolveStrategy<T, TImpl>>();
        if (!lazyInitiate) _resolveStrategy->Resolve(_serviceLocator);
        return *this;
    }
    template <class TImpl>
    IBindInfo& AsTransient() {
        static_assert(std::is_base_of_v<T, TImpl> || std::is_same_v<T, TImpl>, "TImpl must be a T");
        if (_refused) return *this;
        _resolveStrategy = std::make_unique<TransientResolveStrategy<T, TImpl>>();
        return *this;
    }
    IBindInfo& FromMethod(std::function<std::shared_ptr<T>()> getter) {
        if (_refused) return *this;
        _resolveStrategy = std::make_unique<MethodResolveStrategy<T>>(std::move(getter));
        return *this;
    }
    IBindInfo& FromInstance(std::shared_ptr<T> instance) {
        if (_refused) return *this;
        _resolveStrategy = std::make_unique<InstanceResolveStrategy<T>>(std::move(instance));
        return *this;
    }
    // An instance the locator does not own. A scene object (a component) is held
    // by Engine::Ref: once it is destroyed, the binding resolves null. Anything
    // else (a settings record) must outlive the binding.
    IBindInfo& FromInstance(T& instance) {
        if (_refused) return *this;
        if constexpr (std::is_polymorphic_v<T>) {
            if (Engine::Ref<T> object(&instance); object) {
                _resolveStrategy = std::make_unique<ObjectResolveStrategy<T>>(std::move(object));
                return *this;
            }
        }
        return FromInstance(std::shared_ptr<T>(std::shared_ptr<T>(), &instance));
    }

    // The strategy's result; null while no strategy is configured.
    std::shared_ptr<T> Resolve() {
        return _resolveStrategy ? _resolveStrategy->Resolve(_serviceLocator) : nullptr;
    }

    void Dispose() override {
        if (_resolveStrategy) _resolveStrategy->Dispose();
    }

protected:
    std::shared_ptr<void> ResolveErased() override { return std::static_pointer_cast<void>(Resolve()); }

private:
    IServiceLocator& _serviceLocator;
    std::unique_ptr<IResolveStrategy<T>> _resolveStrategy;
    bool _refused;
};

}  // namespace OrvantSDK
