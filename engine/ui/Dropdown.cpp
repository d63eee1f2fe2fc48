/*
 * Keeps the chosen index within the options, mirrors it in the caption and builds the open list
 * from scratch each time. Index changes other than clearing go through Set, which clamps,
 * refreshes the caption and then optionally notifies. Show creates a full-screen blocker and a
 * list with one button per option under the root canvas; their click handlers lead back to
 * SetValue and Hide. The references to those two objects are the only record of the open state.
 */
#include "engine/ui/Dropdown.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
RectTransform& AddRect(const std::string& name, Transform& parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent.GetGameObject().GetScene());
    go->GetTransform().SetParent(&parent, false);
    return static_cast<RectTransform&>(go->GetTransform());
}
void Stretch(RectTransform& r) {
    r.SetAnchorMin(Vector2::Zero());
    r.SetAnchorMax(Vector2::One());
    r.SetSizeDelta(Vector2::Zero());
    r.SetAnchoredPosition(Vector2::Zero());
}
}  // namespace

// Clamps the old index to the new options: index 2 with two options becomes 1 and raises the
// event. The explicit refresh is still needed, because Set returns early when the index stays
// while its text may differ.
void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    Set(_value, true);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) _options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

// Resets the index without raising the event.
void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::Set(int v, bool notify) {
    // An empty list has no valid upper bound to clamp to, so the index rests at 0.
    v = _options.empty() ? 0 : Mathf::Clamp(v, 0, int(_options.size()) - 1);
    if (v == _value) return;
    _value = v;
    // Comes before the event, so listeners already find the new caption.
    RefreshShownValue();
    if (notify) _onValueChanged.Invoke(v);
}

void Dropdown::RefreshShownValue() {
    // Null when there are no options; the caption is then emptied and its image switched off.
    const OptionData* o = _value < int(_options.size()) ? &_options[size_t(_value)] : nullptr;
    if (Text* t = _captionText.Get()) t->SetText(o ? o->text : "");
    if (Image* i = _captionImage.Get()) {
        i->SetSprite(o ? o->image : nullptr);
        i->SetEnabled(o && o->image);
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) return;
    auto* own = dynamic_cast<RectTransform*>(&GetTransform());
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!own || !canvas) return;
    RectTransform* root = canvas->RootCanvas()->GetRectTransform();
    if (!root) return;

    // Made before the list so that the list lies over it; the other way round it would take the
    // clicks meant for the items.
    RectTransform& blocker = AddRect("Blocker", *root);
    Stretch(blocker);
    blocker.GetGameObject().AddComponent<Image>().SetColor(Color::Clear());
    // Tied to this dropdown as owner, so the handler is not called once the dropdown is destroyed.
    blocker.GetGameObject().AddComponent<Button>().OnClick().AddListener(*this, [this] { Hide(); });
    _blocker = &blocker.GetGameObject();

    // The list hangs below the control, as wide as it.
    auto corners = own->GetWorldCorners();
    // Corners are taken into the root's space, since the control may sit deep in the hierarchy
    // under other offsets and scales.
    Vector3 lowerLeft = root->InverseTransformPoint(corners[0]);
    Vector3 upperRight = root->InverseTransformPoint(corners[2]);
    float width = upperRight.x - lowerLeft.x;
    float itemHeight = _itemHeight > 0 ? _itemHeight : upperRight.y - lowerLeft.y;
    RectTransform& list = AddRect("Dropdown List", *root);
    list.SetAnchorMin(Vector2::Zero());
    list.SetAnchorMax(Vector2::Zero());
    list.SetPivot(Vector2(0.0f, 1.0f));
    list.SetSizeDelta(Vector2(width, itemHeight * float(_options.size())));
    // Anchored positions count from the root's lower left corner, local points from its pivot.
    // With a root rectangle starting at (-500, -400), a control corner at (-440, 100) becomes (60,
    // 500).
    list.SetAnchoredPosition(Vector2(lowerLeft.x, lowerLeft.y) - root->GetRect().Position());
    list.GetGameObject().AddComponent<Image>();
    _list = &list.GetGameObject();

    for (size_t i = 0; i < _options.size(); ++i) {
        RectTransform& item = AddRect(fmt::format("Item {}: {}", i, _options[i].text), list);
        item.SetAnchorMin(Vector2(0.0f, 1.0f));
        item.SetAnchorMax(Vector2(1.0f, 1.0f));
        item.SetPivot(Vector2(0.5f, 1.0f));
        item.SetSizeDelta(Vector2(0.0f, itemHeight));
        // Items stack downward from the top edge: 0, -60, -120 at a height of 60.
        item.SetAnchoredPosition(Vector2(0.0f, -itemHeight * float(i)));
        item.GetGameObject().AddComponent<Image>();
        int index = int(i);
        item.GetGameObject().AddComponent<Button>().OnClick().AddListener(*this, [this, index] {
            // Picking the current option raises no event but still closes the list.
            SetValue(index);
            Hide();
        });
        RectTransform& label = AddRect("Item Label", item);
        Stretch(label);
        auto& text = label.GetGameObject().AddComponent<Text>();
        text.SetText(_options[i].text);
        text.SetRaycastTarget(false);
        if (_captionText) {
            text.SetFont(_captionText->GetFont());
            text.SetFontSize(_captionText->FontSize());
        }
    }
}

// Does nothing when closed. Resetting the references makes IsExpanded false at once.
void Dropdown::Hide() {
    if (GameObject* l = _list.Get()) Object::Destroy(l);
    if (GameObject* b = _blocker.Get()) Object::Destroy(b);
    _list.Reset();
    _blocker.Reset();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the root canvas, not under this object, so it would stay open if not
    // removed here.
    Hide();
}

}  // namespace Engine
