#pragma once
// Helpers for tests of interface objects: a root canvas, rect children placed
// by anchors, and pointer gestures fed through Input frame by frame.
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Testing {

inline RectTransform& AsRect(GameObject& go) {
    return static_cast<RectTransform&>(go.GetTransform());
}

inline RectTransform& MakeCanvas(const std::string& name = "Canvas") {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    go->AddComponent<Canvas>();
    return AsRect(*go);
}

// A child rect: anchors, pivot, anchored position and size delta; with an image when `graphic`.
inline RectTransform& MakeRect(const std::string& name, Transform& parent, Vector2 anchorMin,
                               Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta,
                               bool graphic = true, Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent.GetGameObject().GetScene());
    go->GetTransform().SetParent(&parent, false);
    RectTransform& r = AsRect(*go);
    r.SetAnchorMin(anchorMin);
    r.SetAnchorMax(anchorMax);
    r.SetPivot(pivot);
    r.SetAnchoredPosition(anchoredPosition);
    r.SetSizeDelta(sizeDelta);
    if (graphic) go->AddComponent<Image>();
    return r;
}

// Records every pointer event it gets as "<object>:<event>" into a shared log.
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    explicit PointerRecorder(std::vector<std::string>* log) : _log(log) {}
    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Add("beginDrag", e); }
    void OnDrag(PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Add("endDrag", e); }
    std::vector<PointerEventData> events;

private:
    void Add(const char* what, PointerEventData& e) {
        _log->push_back(Name() + ":" + what);
        events.push_back(e);
    }
    std::vector<std::string>* _log;
};

inline void Tap(FrameDriver& driver, Vector2 p) {
    Input::PointerDown(0, p);
    driver.StepFrame();
    Input::PointerUp(0);
    driver.StepFrame();
}

}  // namespace Engine::Testing
