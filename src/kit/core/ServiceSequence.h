#pragma once
// The result of ResolveMany: evaluated each time it is enumerated, so bindings
// made after the call are seen and transient services are created afresh.
#include <functional>
#include <memory>
#include <vector>

namespace OrvantSDK {

template <class T>
class ServiceSequence {
public:
    using Collect = std::function<std::vector<std::shared_ptr<T>>()>;
    explicit ServiceSequence(Collect collect) : _collect(std::move(collect)) {}

    // Resolves every matching binding now, in binding order.
    std::vector<std::shared_ptr<T>> ToVector() const { return _collect(); }
    typename std::vector<std::shared_ptr<T>>::iterator begin() {
        _items = _collect();
        return _items.begin();
    }
    typename std::vector<std::shared_ptr<T>>::iterator end() { return _items.end(); }

private:
    Collect _collect;
    std::vector<std::shared_ptr<T>> _items;
};

}  // namespace OrvantSDK
