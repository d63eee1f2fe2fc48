#pragma once
// A value between a minimum and a maximum (whole numbers optionally), shown by
// a fill rectangle and a handle whose anchors follow the value, and set by
// pressing or dragging along the slider's rectangle.
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float MinValue() const { return _minValue; }
    void SetMinValue(float v);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    float Value() const { return _value; }
    // Clamped (and rounded for whole numbers); raises OnValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction d) {
        _direction = d;
        UpdateVisuals();
    }
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* r) {
        _fillRect = r;
        UpdateVisuals();
    }
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* r) {
        _handleRect = r;
        UpdateVisuals();
    }
    UIEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect, _handleRect;
    UIEvent<float> _onValueChanged;
};

}  // namespace Engine
