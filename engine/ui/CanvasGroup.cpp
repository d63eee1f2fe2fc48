/*
 * Combines the settings of the active groups on an object and its ancestors. One upward walk
 * serves all three queries, and each passes a visitor that gathers its answer and says whether to
 * go on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Engine {
namespace {
// Visits the live groups from the object upward until one ignores its parents;
// stops early when visit returns false.
template <class F>
void ForGroups(const GameObject& go, F&& visit) {
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (auto* g : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!visit(*g)) return;
            // Only noted here, so the remaining groups on the same object still count before the
            // walk ends.
            if (g->IgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    bool allowed = true;
    // The assignment is intended: it stores the answer and ends the walk at the first refusal.
    ForGroups(go, [&](const CanvasGroup& g) { return allowed = g.Interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& go) {
    bool allowed = true;
    ForGroups(go, [&](const CanvasGroup& g) { return allowed = g.BlocksRaycasts(); });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float alpha = 1.0f;
    ForGroups(go, [&](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

}  // namespace Engine
