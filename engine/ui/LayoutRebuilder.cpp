#include "engine/ui/LayoutRebuilder.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// The layout components of one object, in the order they run: fitters, then
// aspect-ratio fitters, then groups (each in component order).
struct Node {
    RectTransform* rect = nullptr;
    std::vector<Transform*> children;  // as they were after the pass
    std::vector<bool> childActive;     // the children's objects active in the hierarchy
    std::vector<ContentSizeFitter*> fitters;
    std::vector<AspectRatioFitter*> aspects;
    std::vector<LayoutGroup*> groups;
};

}  // namespace

// What a tree's last pass saw.
struct LayoutRebuilder::Tree {
    std::vector<Node> nodes;  // active objects, depth first, parents before children
    uint64_t epoch = 0;
    int screenWidth = 0, screenHeight = 0;
    float screenDpi = 0.0f;
    Vector3 rootScale;
    Quaternion rootRotation;
};

namespace {
struct State {
    uint64_t changes = 0;
    uint64_t epoch = 1;
    std::unordered_map<const RectTransform*, LayoutRebuilder::Tree> trees;
};
// Never destroyed: rect transforms may go during static destruction.
State& S() {
    static State* s = new State;
    return *s;
}

void Collect(RectTransform& rt, std::vector<Node>& out) {
    Node node;
    node.rect = &rt;
    for (auto& c : rt.GetGameObject().Components()) {
        Component* p = c.get();
        if (auto* f = dynamic_cast<ContentSizeFitter*>(p))
            node.fitters.push_back(f);
        else if (auto* a = dynamic_cast<AspectRatioFitter*>(p))
            node.aspects.push_back(a);
        else if (auto* g = dynamic_cast<LayoutGroup*>(p))
            node.groups.push_back(g);
    }
    out.push_back(std::move(node));
    for (Transform* c : rt.Children())
        if (auto* r = dynamic_cast<RectTransform*>(c); r && r->GetGameObject().ActiveInHierarchy())
            Collect(*r, out);
}

template <class T>
void Run(const std::vector<T*>& components, int axis) {
    for (T* c : components)
        if (c->IsActiveAndEnabled()) c->SetLayoutAlongAxis(axis);
}

}  // namespace

bool LayoutRebuilder::Changed(const Tree& tree, const RectTransform& root) {
    if (tree.epoch != S().epoch || tree.nodes.empty() || tree.nodes.front().rect != &root) return true;
    if (Screen::Width() != tree.screenWidth || Screen::Height() != tree.screenHeight ||
        Screen::Dpi() != tree.screenDpi)
        return true;
    if (root.LocalScale() != tree.rootScale || root.LocalRotation() != tree.rootRotation) return true;
    // Parents come before their children: a child that left or was destroyed
    // shows in its parent's list before the child itself is looked at.
    for (const Node& n : tree.nodes) {
        const RectTransform& rt = *n.rect;
        if (rt._layoutDirty || rt.Children() != n.children || !rt.GetGameObject().ActiveInHierarchy())
            return true;
        // The same children: all alive.
        for (size_t i = 0; i < n.children.size(); ++i)
            if (n.children[i]->GetGameObject().ActiveInHierarchy() != n.childActive[i]) return true;
        Vector3 lp = rt.LocalPosition();
        if (Vector2(lp.x, lp.y) != rt._syncedLocal) return true;
    }
    return false;
}

void LayoutRebuilder::Rebuild(RectTransform& root, Tree& tree) {
    uint64_t changesBefore = S().changes;
    tree.nodes.clear();
    if (!root.GetGameObject().ActiveInHierarchy()) {
        root.Sync();
        root.SyncHierarchy();
        return;
    }
    Collect(root, tree.nodes);
    root.Sync();
    for (int axis = 0; axis < 2; ++axis)
        for (const Node& n : tree.nodes) {
            if (!n.rect->GetGameObject().ActiveInHierarchy()) continue;
            Run(n.fitters, axis);
            Run(n.aspects, axis);
            Run(n.groups, axis);
        }
    RectTransform* parent = root.ParentRect();
    root.SyncHierarchy(parent ? parent->GetRect() : Rect{}, true);
    for (Node& n : tree.nodes) {
        n.rect->_layoutDirty = false;
        n.children = n.rect->Children();
        n.childActive.clear();
        for (Transform* c : n.children) n.childActive.push_back(c->GetGameObject().ActiveInHierarchy());
    }
    // A pass that changed something runs once more.
    if (S().changes != changesBefore) root._layoutDirty = true;
    tree.epoch = S().epoch;
    tree.screenWidth = Screen::Width();
    tree.screenHeight = Screen::Height();
    tree.screenDpi = Screen::Dpi();
    tree.rootScale = root.LocalScale();
    tree.rootRotation = root.LocalRotation();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Rebuild(root, S().trees[&root]);
}

bool LayoutRebuilder::RebuildIfChanged(RectTransform& root) {
    Tree& tree = S().trees[&root];
    if (!Changed(tree, root)) return false;
    Rebuild(root, tree);
    return true;
}

void LayoutRebuilder::NoteChange() {
    ++S().changes;
}

void LayoutRebuilder::NoteStructureChange() {
    ++S().changes;
    ++S().epoch;
}

void LayoutRebuilder::Forget(const RectTransform& root) {
    NoteStructureChange();
    S().trees.erase(&root);
}

}  // namespace Engine
