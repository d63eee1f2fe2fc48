#pragma once
// The root of an interface: a screen-space canvas covers the whole screen (see
// RectTransform). Canvases with a higher sorting order lie on top; among equal
// orders the later-created one does. Nested canvases draw in hierarchy order
// with their parent.
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    Engine::RenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(Engine::RenderMode mode) { _renderMode = mode; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Canvas units to pixels: the scaler's factor when a scaler is on the object.
    float ScaleFactor() const;
    void SetScaleFactor(float factor) { _scaleFactor = factor > 0 ? factor : 1.0f; }
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { _referencePixelsPerUnit = v; }

    // No canvas above it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    RectTransform* GetRectTransform() const;

    // Live root canvases, bottom first.
    static std::vector<Canvas*> RootCanvases();
    // Runs the layout of every live canvas now (the frame loop does it in the input
    // phase and at the end of each frame).
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::RenderMode _renderMode = Engine::RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
    float _referencePixelsPerUnit = 100.0f;
    uint64_t _sequence = 0;
};

}  // namespace Engine
