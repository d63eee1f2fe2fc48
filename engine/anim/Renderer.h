#pragma once
// Something drawn: materials (shared, or per-instance copies made on first
// access), shadow flags, world bounds, an enabled flag and visibility against
// the main camera. After every frame's end-of-frame routines the engine tests
// each renderer's bounds against the main camera's view (CameraView); a
// renderer that is disabled, on an inactive object, or with no main camera
// is invisible. A change raises BecameVisible / BecameInvisible and calls the
// IRendererVisibilityListener components on the same object.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/CameraView.h"
#include "engine/anim/Material.h"
#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace Engine {

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsVisible() const { return _visible; }

    // The first shared material (null when none) and all of them.
    std::shared_ptr<Engine::Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material);
    const std::vector<std::shared_ptr<Engine::Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> materials);
    // This renderer's own copy of the first material (copied from the shared one on
    // first access; changes reach no other renderer). Null when the renderer has none.
    std::shared_ptr<Engine::Material> Material();
    void SetMaterial(std::shared_ptr<Engine::Material> material);
    // Own copies of every material.
    std::vector<std::shared_ptr<Engine::Material>> Materials();
    void SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials);

    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool v) { _receiveShadows = v; }
    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool v) { _castShadows = v; }

    // Bounds in the object's own space, and the world box around them.
    const Engine::Bounds& LocalBounds() const { return _localBounds; }
    void SetLocalBounds(const Engine::Bounds& bounds) { _localBounds = bounds; }
    Engine::Bounds Bounds() const;

    Event<>& BecameVisible() { return _becameVisible; }
    Event<>& BecameInvisible() { return _becameInvisible; }

    // The main camera's view: a fixed one (tests) or a source the camera module
    // installs. Without either nothing is visible.
    static void SetMainCamera(std::optional<CameraView> view);
    static void SetMainCameraSource(std::function<std::optional<CameraView>()> source);
    static std::optional<CameraView> MainCamera();
    // Runs the visibility test for every renderer (the frame loop calls it).
    static void UpdateVisibility();

private:
    void SetVisible(bool visible);
    bool _enabled = true;
    bool _visible = false;
    bool _receiveShadows = true;
    bool _castShadows = true;
    std::vector<std::shared_ptr<Engine::Material>> _materials;
    std::vector<bool> _instanced;  // per slot: the material is this renderer's own copy
    Engine::Bounds _localBounds{Vector3::Zero(), Vector3::One()};
    Event<> _becameVisible;
    Event<> _becameInvisible;
};

}  // namespace Engine
