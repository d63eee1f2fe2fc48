#pragma once
// An on/off switch: a click flips it; its graphic (the check mark) is enabled
// while it is on. In a toggle group at most one is on (exactly one unless the
// group allows switching off).
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();
    bool _isOn = true;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
    UIEvent<bool> _onValueChanged;
};

}  // namespace Engine
