#pragma once
// Sets the scale factor of the canvas on its object: a constant factor, one
// that follows the screen size against a reference resolution, or one that
// follows the screen's dpi.
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class CanvasScaler : public Behaviour {
public:
    CanvasScaler();
    // Bumped whenever a scaler is made, so canvases look theirs up again.
    static uint64_t Generation();

    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    // Scale with screen size: blend the width and height ratios (in log space) by
    // MatchWidthOrHeight (0 width, 1 height), or take the smaller (Expand) or the
    // larger (Shrink) ratio.
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode UiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode) { Set(_mode, mode); }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float f) { Set(_scaleFactor, f > 0 ? f : 1.0f); }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 r) { Set(_referenceResolution, r); }
    ScreenMatchMode GetScreenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode m) { Set(_matchMode, m); }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { Set(_match, Mathf::Clamp01(m)); }
    // Constant physical size: factor = screen dpi / DefaultSpriteDpi.
    float DefaultSpriteDpi() const { return _spriteDpi; }
    void SetDefaultSpriteDpi(float dpi) { Set(_spriteDpi, dpi > 0 ? dpi : 96.0f); }

    // The factor for the current screen.
    float ComputeScaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed();
    }
    void Changed();

    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0f;
    float _spriteDpi = 96.0f;
};

}  // namespace Engine
