/*
 * Runs layout groups, fitters and the rebuilder on small scenes and compares the resulting
 * rectangles with sizes worked out by hand. The fixture supplies a canvas and a 600x400 box that
 * most tests fill with children; the last test builds a separate canvas for each kind of change.
 * Setting a property doesn't move a rectangle by itself, so a stepped frame or a forced rebuild
 * comes before rectangles are checked.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/core/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {
using namespace Testing;

class LayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &MakeCanvas();
        // A 600x400 container whose upper-left corner is at (100, 1500) on the screen.
        box = &MakeRect("Box", *canvas, {0, 1}, {0, 1}, {100, -20}, {600, 400}, false, {0, 1});
    }
    // A horizontal or vertical group replaces these centred anchors and positions; the given size
    // matters just on axes where the group doesn't control it.
    std::vector<RectTransform*> Children(int n, Vector2 size = {10, 10}) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(&MakeRect(fmt::format("C{}", i), *box, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size));
        return out;
    }
    // A child's upper-left corner relative to the box's upper-left corner (y down).
    Vector2 TopLeftInBox(RectTransform& r) {
        // World y grows upwards, so the y difference is taken the other way round: a child 30
        // below the box's top edge gives 30.
        Rect w = r.WorldRect(), b = box->WorldRect();
        return Vector2(w.XMin() - b.XMin(), b.YMax() - w.YMax());
    }
    RectTransform *canvas, *box;
};

// One expectation: where the cell at an index lands for a given start corner and fill axis.
struct GridCase {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    int index;
    Vector2 topLeft;
};

TEST_F(LayoutTest, GridWithFixedColumnCountPlacesCellsRowByRow) {
    auto& grid = box->GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    // Columns are 100 + 10 = 110 apart and rows 50 + 5 = 55, so with the padding below, column 2
    // starts at 20 + 220 = 240 and row 2 at 30 + 110 = 140.
    grid.SetSpacing({10, 5});
    grid.SetPadding({20, 0, 30, 0});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    auto cells = Children(7);
    using C = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::Axis;
    // 7 cells in 3 columns: rows of 3, 3, 1.
    const GridCase cases[] = {
        {C::UpperLeft, A::Horizontal, 0, {20, 30}},   {C::UpperLeft, A::Horizontal, 2, {240, 30}},
        {C::UpperLeft, A::Horizontal, 3, {20, 85}},   {C::UpperLeft, A::Horizontal, 6, {20, 140}},
        {C::UpperRight, A::Horizontal, 0, {240, 30}}, {C::UpperRight, A::Horizontal, 6, {240, 140}},
        {C::LowerLeft, A::Horizontal, 0, {20, 140}},  {C::LowerLeft, A::Horizontal, 6, {20, 30}},
        {C::UpperLeft, A::Vertical, 1, {20, 85}},     {C::UpperLeft, A::Vertical, 3, {130, 30}},
    };
    // A right or lower corner mirrors the cells within the block of three rows and columns, not
    // against the box: LowerLeft puts cell 0 at y 140 although the box is 400 high. With the
    // vertical axis each column takes three cells, so cell 3 opens the second column at x 130.
    for (const GridCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "corner " << int(c.corner) << " axis " << int(c.axis) << " cell " << c.index);
        grid.SetStartCorner(c.corner);
        grid.SetStartAxis(c.axis);
        StepFrame();
        EXPECT_EQ(TopLeftInBox(*cells[size_t(c.index)]), c.topLeft);
        EXPECT_EQ(cells[size_t(c.index)]->GetRect().Size(), Vector2(100, 50));
    }
    // An inactive cell leaves the grid; the others close up.
    grid.SetStartCorner(C::UpperLeft);
    grid.SetStartAxis(A::Horizontal);
    // Cell 2 moves up to the second place, at x 20 + 110 = 130.
    cells[1]->GetGameObject().SetActive(false);
    StepFrame();
    EXPECT_EQ(TopLeftInBox(*cells[2]), Vector2(130, 30));
    // Its preferred size is the columns and rows it needs, which a fitter applies.
    EXPECT_FLOAT_EQ(grid.PreferredWidth(), 20 + 3 * 110 - 10);
    // Six active cells in three columns need two rows: 30 + 110 - 5 = 135.
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 30 + 2 * 55 - 5);
    auto& fitter = box->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Fitters run before groups within a pass, so the box is already 340x135 when the grid places
    // its cells.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
    EXPECT_EQ(box->GetRect().Size(), Vector2(340, 135));
}

TEST_F(LayoutTest, HorizontalGroupSharesSurplusByFlexibleSizes) {
    auto& row = box->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetPadding({5, 5, 0, 0});
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    // Left on, this would raise the first child's flexible size to 1 and split the surplus 1:1:2
    // instead of 0:1:2.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(true);
    auto kids = Children(3);
    auto& fixed = kids[0]->GetGameObject().AddComponent<LayoutElement>();
    fixed.SetPreferredWidth(100);
    // The index doubles as the flexible weight, which gives the 1:2 split.
    for (int i : {1, 2}) {
        auto& e = kids[size_t(i)]->GetGameObject().AddComponent<LayoutElement>();
        e.SetPreferredWidth(50);
        e.SetFlexibleWidth(float(i));
    }
    kids[1]
        ->GetGameObject()
        .AddComponent<LayoutElement>();  // a second element without opinions changes nothing
    StepFrame();
    // 600 - 10 padding - 20 spacing - 200 preferred = 370 surplus, shared 1:2.
    EXPECT_FLOAT_EQ(kids[0]->GetRect().Width(), 100);
    // Thirds aren't exact in floating point, hence the tolerance: about 173.33 here and 296.67 for
    // the next child.
    EXPECT_NEAR(kids[1]->GetRect().Width(), 50 + 370.0f / 3, 1e-3);
    EXPECT_NEAR(kids[2]->GetRect().Width(), 50 + 740.0f / 3, 1e-3);
    EXPECT_EQ(TopLeftInBox(*kids[0]), Vector2(5, 0));
    EXPECT_NEAR(TopLeftInBox(*kids[2]).x, 5 + 100 + 10 + 50 + 370.0f / 3 + 10, 1e-3);
    EXPECT_FLOAT_EQ(kids[2]->GetRect().Height(), 400) << "forced to expand on the cross axis";
    // With two children left, 600 - 10 padding - 10 spacing - 150 preferred leaves 430, and the
    // sole flexible child takes it all.
    kids[2]->GetGameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    StepFrame();
    EXPECT_NEAR(kids[1]->GetRect().Width(), 50 + 430, 1e-3)
        << "one spacing less, the rest to the flexible one";
}

TEST_F(LayoutTest, VerticalGroupWithFitterSizesToText) {
    auto& column = box->GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetChildControlHeight(true);
    column.SetChildControlWidth(true);
    column.SetSpacing(4);
    auto& fitter = box->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto kids = Children(2);
    auto& label = kids[0]->GetGameObject().AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText("two\nlines");
    // Just a minimum is set, yet it has to count in the preferred height that the fitter reads.
    kids[1]->GetGameObject().AddComponent<LayoutElement>().SetMinHeight(30);
    StepFrame();
    // Two text lines of 24, the spacing and the minimum make 82. The fitted box has no surplus, so
    // force expand, on by default, adds nothing and the second child starts at 48 + 4 = 52.
    EXPECT_NEAR(box->GetRect().Height(), 2 * 24 + 4 + 30, 1e-3);
    EXPECT_NEAR(TopLeftInBox(*kids[1]).y, 52, 1e-3);
}

TEST_F(LayoutTest, AspectRatioFitterFitsInsideOrEnvelopesItsParent) {
    auto& child = MakeRect("Child", *box, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
    auto& fitter = child.GetGameObject().AddComponent<AspectRatioFitter>();
    fitter.SetAspectRatio(2.0f);
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    StepFrame();
    // At ratio 2 the full width of 600 needs a height of 300, which fits into 400; the full height
    // would need a width of 800.
    EXPECT_EQ(child.GetRect().Size(), Vector2(600, 300));
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    StepFrame();
    // Covering the parent takes the larger candidate, 800x400, which sticks out sideways.
    EXPECT_EQ(child.GetRect().Size(), Vector2(800, 400));
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::HeightControlsWidth);
    // With the anchors on one point the size delta is the whole size, so the height is 100 and the
    // width follows as 100 * 2.
    child.SetAnchorMin({0.5f, 0.5f});
    child.SetAnchorMax({0.5f, 0.5f});
    child.SetSizeDelta({0, 100});
    StepFrame();
    EXPECT_EQ(child.GetRect().Size(), Vector2(200, 100));
}

// The layout runs again only after a change, and then lands where a full pass
// lands: every kind of change the layout depends on is noticed.
TEST_F(LayoutTest, ALayoutRunsAgainAfterEveryChangeItDependsOn) {
    // The change receives the group's three children and the layout element of the first one.
    struct Case {
        const char* name;
        std::function<void(std::vector<RectTransform*>&, LayoutElement&)> change;
    };
    const Case cases[] = {
        {"preferred size", [](auto&, LayoutElement& e) { e.SetPreferredHeight(80); }},
        {"layout element disabled", [](auto&, LayoutElement& e) { e.SetEnabled(false); }},
        {"child deactivated", [](auto& c, auto&) { c[0]->GetGameObject().SetActive(false); }},
        {"sibling order", [](auto& c, auto&) { c[2]->SetAsFirstSibling(); }},
        {"child moved out", [](auto& c, auto&) { c[0]->SetParent(c[0]->Parent()->Parent(), false); }},
        {"child added",
         [](auto& c, auto&) {
             // The group's list of children then differs from the one stored by the last pass.
             MakeRect("New", *c[0]->Parent(), {}, {}, {}, {10, 70});
         }},
        {"child destroyed", [](auto& c, auto&) { Object::Destroy(&c[0]->GetGameObject()); }},
        {"position written",
         [](auto& c, auto&) {
             // Bypasses the anchored position; the rebuilder notices it by comparing the local
             // position with the last synced one.
             c[1]->SetLocalPosition({5, 5, 0});
         }},
        {"text changed",
         [](auto& c, auto&) { c[1]->GetGameObject().template GetComponent<Text>()->SetText("a\nb\nc"); }},
        {"screen resized", [](auto&, auto&) { Screen::SetResolution(800, 1200); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A case may leave another resolution behind, so each starts from the same one.
        Screen::SetResolution(1080, 1920);
        auto& root = MakeCanvas(std::string("Canvas ") + k.name);
        // Stretched over the canvas, so a new screen size changes the group's size too.
        auto& group = MakeRect("Group", root, {0, 0}, {1, 1}, {}, {-100, -100}, false);
        auto& layout = group.GetGameObject().AddComponent<VerticalLayoutGroup>();
        // Without height control the group would use the children's size deltas, and changes to
        // text or preferred height would not show.
        layout.SetChildControlHeight(true);
        auto children = std::vector<RectTransform*>{};
        for (int i = 0; i < 3; ++i)
            children.push_back(&MakeRect("C" + std::to_string(i), group, {}, {}, {}, {50, 30}));
        auto& element = children[0]->GetGameObject().AddComponent<LayoutElement>();
        element.SetPreferredHeight(40);
        children[1]->GetGameObject().AddComponent<Text>().SetText("a");
        // A pass that changes something marks the root dirty again, so the first frame lays out
        // and the second settles.
        StepFrames(2);
        EXPECT_FALSE(LayoutRebuilder::RebuildIfChanged(root)) << "nothing changed";

        k.change(children, element);
        StepFrames(2);
        std::vector<Rect> seen;
        // Copies the rectangles before the forced pass below overwrites them. The cast relies on
        // the group holding nothing but rect transforms.
        for (Transform* t : group.Children()) seen.push_back(static_cast<RectTransform*>(t)->WorldRect());
        LayoutRebuilder::ForceRebuildLayoutImmediate(root);
        for (size_t i = 0; i < seen.size(); ++i) {
            Rect full = static_cast<RectTransform*>(group.Children()[i])->WorldRect();
            EXPECT_EQ(seen[i].Position(), full.Position()) << i;
            EXPECT_EQ(seen[i].Size(), full.Size()) << i;
        }
        // Had the forced pass altered a value, it would have left the root dirty and this call
        // would return true.
        EXPECT_FALSE(LayoutRebuilder::RebuildIfChanged(root)) << "settled";
        // Keeps this canvas out of the layout passes of later cases.
        root.GetGameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace Engine
