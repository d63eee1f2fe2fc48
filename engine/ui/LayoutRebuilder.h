#pragma once
// The layout pass over a tree of rect transforms: for the horizontal axis and
// then the vertical one, from the root down, every live content-size fitter,
// aspect-ratio fitter and layout group sets sizes and positions (sizes that a
// group needs come from its children, measured on demand). Then the local
// positions are brought in line. Inactive subtrees take no part.
//
// The frame loop runs it for every live canvas in the input phase (before
// pointer events) and at the end of each frame, through RebuildIfChanged: a
// tree is laid out again only when something it depends on changed since its
// last pass (see RectTransform), and once more after a pass that itself changed
// something, so a layout that needs a second pass settles as it did when every
// frame ran one.
#include <cstdint>

namespace Engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Lays the tree out when it changed since its last pass; true when it ran.
    static bool RebuildIfChanged(RectTransform& root);

    // Called by the interface toolkit: a value the layout reads changed.
    static void NoteChange();
    // A rect transform was made or destroyed, the screen or a scale changed:
    // every tree is laid out again.
    static void NoteStructureChange();
    static void Forget(const RectTransform& root);

    // What a tree's last pass saw (LayoutRebuilder.cpp).
    struct Tree;

private:
    static bool Changed(const Tree& tree, const RectTransform& root);
    static void Rebuild(RectTransform& root, Tree& tree);
};

}  // namespace Engine
