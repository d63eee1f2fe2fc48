/*
 * Keeps an on/off state in step with its graphic and its group. Changes pass through Set, which
 * may refuse to switch off, then updates the graphic, lets the group turn the others off, and
 * raises its own event last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGraphic(Graphic* g) {
    _graphic = g;
    UpdateGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) _group->Unregister(*this);
    _group = group;
    if (group) {
        group->Register(*this);
        // Joining while on turns the group's other toggles off without raising their events.
        if (_isOn) group->NotifyOn(*this, false);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    if (!on && _group && !_group->AllowSwitchOff()) {
        bool otherOn = false;
        for (auto& t : _group->_toggles) otherOn = otherOn || (t && t.Get() != this && t->_isOn);
        if (!otherOn) return;  // the last one on stays on
    }
    // The state is stored before the group is told, so listeners on the other toggles already see
    // this one on.
    _isOn = on;
    UpdateGraphic();
    if (on && _group) _group->NotifyOn(*this, notify);
    if (notify) _onValueChanged.Invoke(on);
}

void Toggle::UpdateGraphic() {
    if (_graphic) _graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnDestroy() {
    if (_group) _group->Unregister(*this);
}

}  // namespace Engine
