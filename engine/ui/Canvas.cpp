/*
 * Keeps a registry of enabled canvases and derives from it which ones are roots and in what order
 * they lie. OnEnable enters a canvas with a fresh sequence number and OnDisable takes it out;
 * RootCanvases filters and sorts the entries, and ForceUpdateCanvases rebuilds the layout of each
 * result. Changes of render mode, scale factor or membership are passed to LayoutRebuilder as
 * structure changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
struct Registry {
    std::vector<Ref<Canvas>> canvases;
    uint64_t sequence = 0;
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

// The cached answer, "no scaler" included, holds while the generation stands still. _hadScaler
// tells a destroyed scaler from one that was never there, so a canvas without a scaler does not
// repeat the component lookup on each call.
CanvasScaler* Canvas::Scaler() const {
    CanvasScaler* scaler = _scaler.Get();
    if (_scalerGeneration != CanvasScaler::Generation() || (_hadScaler && !scaler)) {
        scaler = GetComponent<CanvasScaler>();
        _scaler = scaler;
        _hadScaler = scaler != nullptr;
        _scalerGeneration = CanvasScaler::Generation();
    }
    return scaler;
}

float Canvas::ScaleFactor() const {
    if (auto* scaler = Scaler(); scaler && scaler->Enabled()) return scaler->ComputeScaleFactor();
    return _scaleFactor;
}

void Canvas::SetRenderMode(Engine::RenderMode mode) {
    if (mode == _renderMode) return;
    _renderMode = mode;
    LayoutRebuilder::NoteStructureChange();
}

void Canvas::SetScaleFactor(float factor) {
    float f = factor > 0 ? factor : 1.0f;
    if (f == _scaleFactor) return;
    _scaleFactor = f;
    LayoutRebuilder::NoteStructureChange();
}

// Only enabled canvases above count, so disabling a parent canvas turns a nested one into a root.
bool Canvas::IsRootCanvas() const {
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Runs to the top without stopping, so the outermost enabled canvas wins.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return root;
}

RectTransform* Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void Canvas::OnEnable() {
    EventSystem::Install();
    // Each enable takes a new number: a canvas switched off and on again lies above others of
    // equal sorting order.
    _sequence = ++R().sequence;
    R().canvases.emplace_back(this);
    LayoutRebuilder::NoteStructureChange();
    if (RectTransform* rt = GetRectTransform()) rt->SyncHierarchy();
}

void Canvas::OnDisable() {
    // Also sweeps out entries whose canvas no longer exists.
    std::erase_if(R().canvases, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
    LayoutRebuilder::NoteStructureChange();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (auto& c : R().canvases)
        if (c && c->IsActiveAndEnabled() && c->IsRootCanvas() && c->GetRectTransform())
            out.push_back(c.Get());
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
        return a->_sequence < b->_sequence;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvases()) LayoutRebuilder::RebuildIfChanged(*c->GetRectTransform());
}

}  // namespace Engine
