/*
 * Computes the canvas scale factor from the mode and the current screen, and reports changed
 * settings as structure changes. Nothing is cached here, so a new screen size shows in the next
 * call.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {
namespace {
// Shared by all scalers; a canvas compares it with its stored copy to know when to look for a
// scaler again.
uint64_t generation = 0;
}

CanvasScaler::CanvasScaler() {
    ++generation;
    LayoutRebuilder::NoteStructureChange();
}

uint64_t CanvasScaler::Generation() {
    return generation;
}

void CanvasScaler::Changed() {
    LayoutRebuilder::NoteStructureChange();
}

void CanvasScaler::OnEnable() {
    Changed();
}

void CanvasScaler::OnDisable() {
    Changed();
}

float CanvasScaler::ComputeScaleFactor() const {
    float w = float(Screen::Width()), h = float(Screen::Height());
    switch (_mode) {
        case ScaleMode::ConstantPixelSize:
            return _scaleFactor;
        case ScaleMode::ConstantPhysicalSize: {
            float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : 96.0f;
            return dpi / _spriteDpi;
        }
        case ScaleMode::ScaleWithScreenSize: {
            // Keeps zero and negative sizes away from the divisions and logarithms below.
            if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.0f;
            float rx = w / _referenceResolution.x, ry = h / _referenceResolution.y;
            switch (_matchMode) {
                case ScreenMatchMode::Expand:
                    return Mathf::Min(rx, ry);
                case ScreenMatchMode::Shrink:
                    return Mathf::Max(rx, ry);
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Blending logarithms weighs doubling and halving equally: ratios 2 and 0.5 at
                    // match 0.5 give 2^0 = 1, where a plain average gives 1.25.
                    float lw = std::log2(rx), lh = std::log2(ry);
                    return std::pow(2.0f, lw + (lh - lw) * _match);
                }
            }
        }
    }
    return 1.0f;
}

}  // namespace Engine
