#pragma once
// Switches the character's current state: by state type (the first state in
// the machine's list that is a T, derived classes included; the current state
// is stopped, the new one becomes current and is started with the data), or to
// a given state (only made current, nothing stopped or started).
#include <functional>
#include <memory>
#include <type_traits>

#include "core/ui/IDataProvider.h"

class BaseState;

class IPlayerStateSwitcher {
public:
    using Data = std::shared_ptr<const Modules::UI::IDataProvider>;

    virtual ~IPlayerStateSwitcher() = default;

    template <class T>
    void SwitchState(Data dataProvider = nullptr) {
        SwitchStateWhere(
            [](const BaseState& s) {
                if constexpr (std::is_base_of_v<T, BaseState>) {
                    (void)s;
                    return true;
                } else {
                    return dynamic_cast<const T*>(&s) != nullptr;
                }
            },
            std::move(dataProvider));
    }
    virtual void SwitchState(BaseState& baseState) = 0;
    virtual BaseState* GetCurrentState() const = 0;

protected:
    // Switches to the first state that matches (nothing happens when none does).
    virtual void SwitchStateWhere(const std::function<bool(const BaseState&)>& isTarget,
                                  Data dataProvider) = 0;
};
