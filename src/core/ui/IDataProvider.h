#pragma once
// The payload handed to a panel or a character state.
#include <any>

namespace Modules::UI {

class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    // The first element that holds exactly a T, or T's default (0, false, null).
    template <class T>
    T GetData() const {
        if (const std::any* found = Find(typeid(T))) return std::any_cast<T>(*found);
        return T{};
    }
    // Whether an element holds exactly a T.
    template <class T>
    bool Has() const {
        return Find(typeid(T)) != nullptr;
    }

protected:
    virtual const std::any* Find(const std::type_info& type) const = 0;
};

}  // namespace Modules::UI
