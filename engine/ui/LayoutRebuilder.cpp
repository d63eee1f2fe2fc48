#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
void Apply(RectTransform& rt, int axis) {
    GameObject& go = rt.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    for (auto* f : go.GetComponents<ContentSizeFitter>())
        if (f->IsActiveAndEnabled()) f->SetLayoutAlongAxis(axis);
    for (auto* f : go.GetComponents<AspectRatioFitter>())
        if (f->IsActiveAndEnabled()) f->SetLayoutAlongAxis(axis);
    for (auto* g : go.GetComponents<LayoutGroup>())
        if (g->IsActiveAndEnabled()) g->SetLayoutAlongAxis(axis);
    auto children = rt.Children();
    for (Transform* c : children)
        if (auto* r = dynamic_cast<RectTransform*>(c)) Apply(*r, axis);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    root.Sync();
    Apply(root, 0);
    Apply(root, 1);
    root.SyncHierarchy();
}

}  // namespace Engine
