/*
 * Tracks member toggles and, when one comes on, switches the others off by writing their state
 * directly.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = _allowSwitchOff;
    // Toggle::Set would otherwise refuse to switch off the last one on.
    _allowSwitchOff = true;
    // Iterates over a copy, because listeners may join or leave the group meanwhile.
    auto toggles = _toggles;
    for (auto& t : toggles)
        if (t) t->Set(false, notify);
    _allowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle& t) {
    if (std::find(_toggles.begin(), _toggles.end(), &t) == _toggles.end()) _toggles.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    // Also drops references whose toggle is gone.
    std::erase_if(_toggles, [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::NotifyOn(Toggle& on, bool notify) {
    auto toggles = _toggles;
    for (auto& t : toggles)
        if (t && t.Get() != &on && t->_isOn) {
            t->_isOn = false;
            t->UpdateGraphic();
            if (notify) t->_onValueChanged.Invoke(false);
        }
}

}  // namespace Engine
