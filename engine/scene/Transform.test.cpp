/*
 * Checks transform arithmetic through a parent and child, re-parenting with a kept world pose, and
 * lookups by name or component in small hierarchies. Expected positions are worked out by hand and
 * compared within a tolerance, since rotations leave rounding errors.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {
class TransformTest : public Testing::EngineTest {};
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(TransformTest, HierarchyComposesPositionRotationAndScale) {
    auto* parent = GameObject::Create("p");
    auto& pt = parent->GetTransform();
    pt.SetPosition(Vector3(1, 0, 0));
    pt.SetRotation(Quaternion::Euler(0, 90, 0));
    pt.SetLocalScale(Vector3(2, 2, 2));
    auto* child = GameObject::CreateChild("c", pt);
    auto& ct = child->GetTransform();
    ct.SetLocalPosition(Vector3(0, 0, 1));
    // Scale 2 makes (0, 0, 1) into (0, 0, 2), the 90 degree turn about y makes that (2, 0, 0), and
    // the parent's position adds 1 to x.
    ExpectNear(ct.Position(), Vector3(3, 0, 0));
    ExpectNear(ct.Forward(), Vector3(1, 0, 0));
    ExpectNear(pt.InverseTransformPoint(Vector3(3, 0, 0)), Vector3(0, 0, 1));
    ct.SetPosition(Vector3(1, 4, 0));
    // (1, 4, 0) less the parent's (1, 0, 0) is (0, 4, 0); undoing the turn about y leaves it
    // alone, and scale 2 halves it.
    ExpectNear(ct.LocalPosition(), Vector3(0, 2, 0));
}

TEST_F(TransformTest, ReparentKeepsWorldPoseAndRejectsCycles) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->GetTransform().SetPosition(Vector3(5, 0, 0));
    b->GetTransform().SetPosition(Vector3(0, 0, 7));
    b->GetTransform().SetParent(&a->GetTransform());
    ExpectNear(b->GetTransform().Position(), Vector3(0, 0, 7));
    ExpectNear(b->GetTransform().LocalPosition(), Vector3(-5, 0, 7));
    a->GetTransform().SetParent(&b->GetTransform());  // would be a cycle
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
    EXPECT_EQ(b->GetTransform().Path(), "a/b");
    EXPECT_EQ(a->GetTransform().Find("b"), &b->GetTransform());
}

TEST_F(TransformTest, LookupsRespectInactiveObjects) {
    struct Tagged : Component {};
    auto* root = GameObject::Create("root");
    auto* child = GameObject::CreateChild("child", root->GetTransform());
    auto* grandchild = GameObject::CreateChild("grandchild", child->GetTransform());
    grandchild->AddComponent<Tagged>();
    child->SetActive(false);
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    // The inactive child hides everything below it from the search unless true is passed.
    EXPECT_EQ(root->GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Tagged>(true), nullptr);
    EXPECT_EQ(GameObject::Find("grandchild"), nullptr);
    child->SetActive(true);
    // Without a leading slash the path may begin below a root; with one, its first name has to be
    // a root, so /child fails.
    EXPECT_EQ(GameObject::Find("child/grandchild"), grandchild);
    EXPECT_EQ(GameObject::Find("/root/child/grandchild"), grandchild);
    EXPECT_EQ(GameObject::Find("/child/grandchild"), nullptr);
    EXPECT_EQ(grandchild->GetComponentInParent<Transform>(), &grandchild->GetTransform());
    EXPECT_EQ(GameObject::FindObjectsOfType<Tagged>().size(), 1u);
}
