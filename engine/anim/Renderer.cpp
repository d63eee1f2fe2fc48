/*
 * Keeps a list of live renderers, manages their material slots and reports when they enter or
 * leave the main camera's view. Construction adds a renderer to the list; an end-of-frame hook
 * runs UpdateVisibility, which tests the bounds and hands the result to SetVisible. _materials and
 * _instanced run in parallel, one flag per slot, so code that resizes one must resize the other.
 */
#include "engine/anim/Renderer.h"

#include <algorithm>

#include "engine/anim/IRendererVisibilityListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {
struct RendererState {
    std::vector<Renderer*> all;
    std::optional<CameraView> fixedView;
    std::function<std::optional<CameraView>()> source;
};
RendererState& R() {
    static RendererState s;
    return s;
}
}  // namespace

Renderer::Renderer() {
    // One hook serves all renderers, because UpdateVisibility walks the whole list; a hook for
    // each would repeat the pass.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::AddHook(FramePhase::EndOfFrame, &Renderer::UpdateVisibility, 100);
    }
    R().all.push_back(this);
}

Renderer::~Renderer() {
    std::erase(R().all, this);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _instanced.push_back(false);
    } else {
        _materials[0] = std::move(material);
        _instanced[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) {
    _materials = std::move(materials);
    _instanced.assign(_materials.size(), false);
}

std::shared_ptr<Material> Renderer::Material() {
    if (_materials.empty() || !_materials[0]) return nullptr;
    // The copy takes over the slot, so SharedMaterial returns it from now on and later edits to
    // the original no longer reach this renderer.
    if (!_instanced[0]) {
        _materials[0] = std::make_shared<Engine::Material>(*_materials[0]);
        _materials[0]->SetName(_materials[0]->Name() + " (Instance)");
        _instanced[0] = true;
    }
    return _materials[0];
}

void Renderer::SetMaterial(std::shared_ptr<Engine::Material> material) {
    SetSharedMaterial(std::move(material));
    // Must follow SetSharedMaterial, which makes sure slot 0 exists but clears its flag. With the
    // flag clear, Material() would copy the object passed in.
    _instanced[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::Materials() {
    for (size_t i = 0; i < _materials.size(); ++i) {
        if (_instanced[i] || !_materials[i]) continue;
        _materials[i] = std::make_shared<Engine::Material>(*_materials[i]);
        _materials[i]->SetName(_materials[i]->Name() + " (Instance)");
        _instanced[i] = true;
    }
    return _materials;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) {
    _materials = std::move(materials);
    _instanced.assign(_materials.size(), true);
}

Bounds Renderer::Bounds() const {
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    Vector3 mn = _localBounds.Min(), mx = _localBounds.Max();
    // Starts as a point at the first transformed corner and grows to hold the other seven, so a
    // rotated object may get a box larger than itself.
    Engine::Bounds world(m.MultiplyPoint3x4(mn), Vector3::Zero());
    for (int i = 1; i < 8; ++i)
        world.Encapsulate(
            m.MultiplyPoint3x4({(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z}));
    return world;
}

void Renderer::SetMainCamera(std::optional<CameraView> view) {
    R().fixedView = view;
    // MainCamera prefers a source, so it has to go before the fixed view counts.
    R().source = nullptr;
}

void Renderer::SetMainCameraSource(std::function<std::optional<CameraView>()> source) {
    R().source = std::move(source);
    R().fixedView.reset();
}

std::optional<CameraView> Renderer::MainCamera() {
    return R().source ? R().source() : R().fixedView;
}

void Renderer::SetVisible(bool visible) {
    // Only changes are reported. As _visible starts false, a new renderer out of view raises
    // nothing.
    if (visible == _visible) return;
    _visible = visible;
    // A handler may destroy this renderer, so `self` is checked before members are used again, and
    // before each listener.
    Ref<Renderer> self(this);
    (visible ? _becameVisible : _becameInvisible).Invoke();
    if (!self) return;
    auto listeners = GetGameObject().GetComponents<IRendererVisibilityListener>();
    std::vector<Ref<IRendererVisibilityListener>> refs(listeners.begin(), listeners.end());
    for (auto& l : refs) {
        if (!l || !self) continue;
        if (visible)
            l->OnBecameVisible();
        else
            l->OnBecameInvisible();
    }
}

void Renderer::UpdateVisibility() {
    auto view = MainCamera();
    // Works on a copy of the list, since callbacks may create or destroy renderers during the
    // loop.
    std::vector<Ref<Renderer>> renderers(R().all.begin(), R().all.end());
    for (auto& r : renderers) {
        Renderer* renderer = r.Get();
        if (!renderer || renderer->IsDestroyPending()) continue;
        bool visible = view && renderer->_enabled && renderer->GetGameObject().ActiveInHierarchy() &&
                       view->Intersects(renderer->Bounds());
        renderer->SetVisible(visible);
    }
}

}  // namespace Engine
