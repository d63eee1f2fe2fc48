#pragma once
// A binding without its type: what the locator keeps under the bound type.
#include <memory>
#include <typeindex>
#include <vector>

#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class BindInfoBase {
public:
    BindInfoBase(std::type_index boundType, std::vector<Detail::TypeCast> assignable)
        : _boundType(boundType), _assignable(std::move(assignable)) {}
    virtual ~BindInfoBase() = default;

    std::type_index BoundType() const { return _boundType; }
    // Whether the bound type is `type` or derives from it (decided without creating the service).
    bool IsAssignableTo(std::type_index type) const {
        for (auto& c : _assignable)
            if (c.type == type) return true;
        return false;
    }
    // The service as `type` (erased), or null when not assignable or nothing resolves.
    std::shared_ptr<void> ResolveAs(std::type_index type) {
        for (auto& c : _assignable)
            if (c.type == type) {
                auto service = ResolveErased();
                return service ? c.cast(service) : nullptr;
            }
        return nullptr;
    }
    virtual void Dispose() = 0;

protected:
    // The service as its bound type, erased.
    virtual std::shared_ptr<void> ResolveErased() = 0;

private:
    std::type_index _boundType;
    std::vector<Detail::TypeCast> _assignable;
};

}  // namespace OrvantSDK
