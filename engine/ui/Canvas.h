#pragma once
// The root of an interface: a screen-space canvas covers the whole screen (see
// RectTransform). Canvases with a higher sorting order lie on top; among equal
// orders the later-created one does. Nested canvases draw in hierarchy order
// with their parent.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {

class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    Engine::RenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(Engine::RenderMode mode);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Canvas units to pixels: the scaler's factor when a scaler is on the object.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { _referencePixelsPerUnit = v; }

    // No canvas above it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    RectTransform* GetRectTransform() const;

    // Live root canvases, bottom first.
    static std::vector<Canvas*> RootCanvases();
    // Brings the layout of every live canvas up to date now (the frame loop does it
    // in the input phase and at the end of each frame); a canvas in which nothing
    // changed since its last layout is left as it is.
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasScaler;
    CanvasScaler* Scaler() const;

    // The scaler on this object, looked up again after a scaler was made or destroyed.
    mutable Ref<CanvasScaler> _scaler;
    mutable uint64_t _scalerGeneration = 0;
    mutable bool _hadScaler = false;
    Engine::RenderMode _renderMode = Engine::RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
    float _referencePixelsPerUnit = 100.0f;
    uint64_t _sequence = 0;
};

}  // namespace Engine
