#pragma once
// Marks a panel that is destroyed after it has hidden.
namespace Modules::UI {

class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void Destroy() = 0;
};

}  // namespace Modules::UI
