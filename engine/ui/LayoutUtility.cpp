/*
 * Answers size questions about one object by polling its components. Each query passes a getter to
 * a shared helper, which picks a winner by priority and then by value. Nothing is cached, so a
 * call reflects the components as they are at that moment. The axis argument is 0 for width, and
 * other values mean height.
 */
#include "engine/ui/LayoutUtility.h"

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {
namespace {
// A negative value means no opinion and leaves the field to the others, even when its priority is
// higher. Ties go to the larger value: 40 and 60 at priority 1 against 200 at priority 0 give 60.
float Property(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& get,
               float fallback) {
    float value = fallback;
    int priority = -1 << 30;
    for (auto& c : rect.GetGameObject().Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
        float v = get(*e);
        if (v < 0) continue;
        int p = e->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = axis == 0
                          ? Property(
                                rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
                          : Property(
                                rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    // The two sizes are resolved separately and may come from different components, so a minimum
    // of 80 beats a preferred 50.
    return Mathf::Max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

// A disabled LayoutElement has no say here, even if its ignore flag is set.
bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
    const GameObject& go = rect.GetGameObject();
    if (!go.ActiveInHierarchy()) return false;
    for (auto* e : go.GetComponents<LayoutElement>())
        if (e->IsActiveAndEnabled() && e->IgnoreLayout()) return false;
    return true;
}

}  // namespace Engine
