/*
 * Checks rect transform geometry in world coordinates on a canvas. The fixture's parent has its
 * pivot and anchors at the lower left, so expected values are its corner plus simple offsets. The
 * cases cover stretching, edge insets, sizing, and positions taken over from plain transform
 * writes and re-parenting.
 */
#include "engine/ui/RectTransform.h"

#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"

namespace Engine {
namespace {
using namespace Testing;

class RectTransformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &MakeCanvas();
        // 500x300 with its lower-left corner at (100, 200).
        parent = &MakeRect("Parent", *canvas, {0, 0}, {0, 0}, {100, 200}, {500, 300}, false, {0, 0});
    }
    RectTransform *canvas, *parent;
};

TEST_F(RectTransformTest, StretchedChildKeepsItsOffsetsWhenTheParentResizes) {
    RectTransform& child = MakeRect("Child", *parent, {0, 0}, {1, 1}, {}, {}, false);
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    // The parent spans 100 to 600 and 200 to 500, so the offsets give 100 + 10, 200 + 20, 600 - 30
    // and 500 - 40.
    EXPECT_EQ(child.WorldRect(), Rect::MinMaxRect(110, 220, 570, 460));
    EXPECT_EQ(child.SizeDelta(), Vector2(-40, -60));
    parent->SetSizeDelta({700, 400});
    EXPECT_EQ(child.WorldRect(), Rect::MinMaxRect(110, 220, 770, 560));
    EXPECT_EQ(child.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.OffsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, PivotAnchorsAndEdgeInsets) {
    RectTransform& child = MakeRect("Child", *parent, {1, 1}, {1, 1}, {0, 0}, {100, 50}, false, {1, 1});
    EXPECT_EQ(child.WorldRect(), Rect::MinMaxRect(500, 450, 600, 500));
    auto corners = child.GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(500, 450, 0));
    EXPECT_EQ(corners[1], Vector3(500, 500, 0));
    EXPECT_EQ(corners[2], Vector3(600, 500, 0));
    EXPECT_EQ(corners[3], Vector3(600, 450, 0));
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 80);
    // The x anchors move to the left edge: 100 + 20 = 120, plus a width of 80. The vertical
    // placement is untouched.
    EXPECT_EQ(child.WorldRect(), Rect::MinMaxRect(120, 450, 200, 500));
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 120);
    // The pivot is at the top, so 500 stays and the bottom drops to 500 - 120 = 380.
    EXPECT_EQ(child.WorldRect(), Rect::MinMaxRect(120, 380, 200, 500)) << "grows away from the pivot";
}

TEST_F(RectTransformTest, ADirectPositionWriteBecomesTheAnchoredPosition) {
    RectTransform& child = MakeRect("Child", *parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, false);
    EXPECT_EQ(child.Position(), Vector3(350, 350, 0));
    child.SetPosition(Vector3(400, 300, 0));  // through Transform
    // The anchor point is the parent's centre, (350, 350).
    EXPECT_EQ(child.AnchoredPosition(), Vector2(50, -50));
    parent->SetSizeDelta({300, 100});
    // The centre is now (250, 250), and adding (50, -50) gives (300, 200).
    EXPECT_EQ(child.Position(), Vector3(300, 200, 0)) << "the written offset stays relative to the anchor";
    // Re-parented keeping its world position, it takes a matching anchored position.
    RectTransform& other = MakeRect("Other", *canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, false, {0, 0});
    child.SetParent(&other, true);
    // The world position is still (300, 200), now measured from Other's centre at (50, 50).
    EXPECT_EQ(child.AnchoredPosition(), Vector2(300, 200) - Vector2(50, 50));
    EXPECT_EQ(child.Path(), "Canvas/Other/Child");
    // Re-parented keeping its local layout, it keeps its anchored position.
    child.SetParent(parent, false);
    // The local position still equals what the last sync wrote, so no outside write is detected
    // despite the new parent.
    EXPECT_EQ(child.AnchoredPosition(), Vector2(250, 150));
}

}  // namespace
}  // namespace Engine
