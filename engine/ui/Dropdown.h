#pragma once
// A drop-down list: options (text and optional image), the chosen index
// (Value) shown in the caption, and OnValueChanged. A click opens the list as
// the last children of the root canvas, so it lies on top: "Blocker" (the whole
// screen; a click on it closes the list) and "Dropdown List" under the
// control, one button per option named "Item <index>: <text>"; a click on an
// item chooses it and closes the list.
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    const std::vector<OptionData>& Options() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int Value() const { return _value; }
    // Clamped to the options; raises OnValueChanged when it changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();
    UIEvent<int>& OnValueChanged() { return _onValueChanged; }

    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* t) {
        _captionText = t;
        RefreshShownValue();
    }
    Image* CaptionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* i) {
        _captionImage = i;
        RefreshShownValue();
    }
    // Height of one item of the open list, in canvas units (the control's height when 0).
    float ItemHeight() const { return _itemHeight; }
    void SetItemHeight(float h) { _itemHeight = h; }

    bool IsExpanded() const { return bool(_list); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<Image> _captionImage;
    float _itemHeight = 0.0f;
    Ref<GameObject> _list, _blocker;
    UIEvent<int> _onValueChanged;
};

}  // namespace Engine
