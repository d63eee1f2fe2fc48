#pragma once
// The layout pass over a tree of rect transforms: for the horizontal axis and
// then the vertical one, from the root down, every live content-size fitter,
// aspect-ratio fitter and layout group sets sizes and positions (sizes that a
// group needs come from its children, measured on demand). Then the local
// positions are brought in line. Runs for every live canvas in the input phase
// (before pointer events) and at the end of each frame.
namespace Engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Engine
