#pragma once
// Toggles of which at most one is on: switching one on switches the others off;
// unless AllowSwitchOff, the last one on cannot be switched off.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool v) { _allowSwitchOff = v; }
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Ref<Toggle>>& Toggles() const { return _toggles; }

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void NotifyOn(Toggle& t, bool notify);
    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine
