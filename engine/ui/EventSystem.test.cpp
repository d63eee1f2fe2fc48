/*
 * Checks where nested rectangles land in screen pixels, which target a pointer hits there, and
 * which events are delivered and in what order. HitTest builds overlapping buttons that log their
 * clicks by name, so a test can compare the ray cast with the click that really arrives. DragTest
 * places two recorders side by side that write to one shared log, which shows both the order of
 * events and the object that got them. Input is fed first and takes effect when a frame is
 * stepped, so a press, each movement and the release get a frame of their own.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {
namespace {
using namespace Testing;

// Canvas (1080x1920 screen)
//   Back     whole screen, a button
//   Panel    400x400 in the middle (340..740, 760..1160), no graphic, a canvas group
//     Corner 100x50 at the panel's upper-right corner, 10 in (630..730, 1100..1150), a button
//     Quarter the panel's lower-left quarter by anchors (340..540, 760..960), a button
//   Cover    whole screen, inactive
class HitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &MakeCanvas();
        // Anchors at opposite corners with no extra size make the rectangle follow its parent, so
        // Back fills the screen at any resolution.
        back = &MakeRect("Back", *canvas, {0, 0}, {1, 1}, {}, {});
        panel = &MakeRect("Panel", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400}, false);
        group = &panel->GetGameObject().AddComponent<CanvasGroup>();
        // Anchor and pivot are both the upper-right corner, so the offset moves that corner: 740 -
        // 10 = 730 and 1160 - 10 = 1150. The size then extends left and down to 630 and 1100.
        corner = &MakeRect("Corner", *panel, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, true, {1, 1});
        // The anchors span half of the panel's 400 units each way, which gives 200x200 from the
        // panel's lower-left corner.
        quarter = &MakeRect("Quarter", *panel, {0, 0}, {0.5f, 0.5f}, {}, {});
        // Cover would lie over everything as the last sibling, so any hit on another object also
        // shows that inactive objects are skipped.
        MakeRect("Cover", *canvas, {0, 0}, {1, 1}, {}, {}).GetGameObject().SetActive(false);
        for (RectTransform* r : {back, corner, quarter}) {
            std::string name = r->Name();
            r->GetGameObject().AddComponent<Button>().OnClick().AddListener(
                r->GetGameObject(), [this, name] { clicks.push_back(name); });
        }
    }
    RectTransform *canvas, *back, *panel, *corner, *quarter;
    CanvasGroup* group;
    std::vector<std::string> clicks;
};

TEST_F(HitTest, AnchorsPlaceNestedRectsInScreenPixels) {
    EXPECT_EQ(corner->WorldRect(), Rect::MinMaxRect(630, 1100, 730, 1150));
    EXPECT_EQ(quarter->WorldRect(), Rect::MinMaxRect(340, 760, 540, 960));
    // A new screen size moves what is anchored to the corners.
    Screen::SetResolution(720, 1280);
    // The panel keeps its 400x400 size around the new centre (360, 640), so its upper-right corner
    // is (560, 840) and Corner ends 10 units inside it.
    EXPECT_EQ(corner->WorldRect(), Rect::MinMaxRect(450, 780, 550, 830));
    EXPECT_EQ(back->WorldRect(), Rect::MinMaxRect(0, 0, 720, 1280));
}

TEST_F(HitTest, CanvasScalerScalesCanvasUnitsToPixels) {
    auto& scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    Screen::SetResolution(540, 960);
    EXPECT_FLOAT_EQ(canvas->GetGameObject().GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    // The canvas still measures 1080x1920 units, each now half a pixel, so every edge is halved:
    // 630 becomes 315 and 1150 becomes 575.
    EXPECT_EQ(corner->WorldRect(), Rect::MinMaxRect(315, 550, 365, 575));
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(2.0f);
    // At 2 pixels per unit the 540x960 screen is only 270x480 units. The panel's centre is at
    // (135, 240), Corner's right edge at 135 + 200 - 10 = 325 units, which is 650 pixels.
    EXPECT_EQ(corner->WorldRect(), Rect::MinMaxRect(450, 760, 650, 860));
}

// One tap with the group settings in force. The hit and the click are listed apart because a group
// that is not interactable still stops the pointer: Corner is hit, but no click arrives, not even
// at Back behind it.
struct HitCase {
    const char* name;
    Vector2 point;
    bool blocks, interactable;
    bool cornerIgnoresParents;  // the corner has its own group that ignores the panel's
    const char* clicked;        // "" when nothing is clicked
    const char* hit;            // topmost ray-cast target
};

TEST_F(HitTest, ClickGoesToTopmostTargetRespectingCanvasGroups) {
    const HitCase cases[] = {
        {"corner button", {680, 1125}, true, true, false, "Corner", "Corner"},
        {"quarter by anchors", {345, 765}, true, true, false, "Quarter", "Quarter"},
        {"panel without graphic", {600, 900}, true, true, false, "Back", "Back"},
        {"just outside the corner", {735, 1125}, true, true, false, "Back", "Back"},
        {"group lets ray casts through", {680, 1125}, false, true, false, "Back", "Back"},
        {"non-interactable group swallows", {680, 1125}, true, false, false, "", "Corner"},
        {"nested group ignoring parents", {680, 1125}, true, false, true, "Corner", "Corner"},
        {"nested group, parent lets through", {680, 1125}, false, true, true, "Corner", "Corner"},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        group->SetBlocksRaycasts(c.blocks);
        group->SetInteractable(c.interactable);
        CanvasGroup* own = corner->GetGameObject().GetComponent<CanvasGroup>();
        // The group stays on Corner for the cases that follow, so it is added once and then
        // switched on or off through its enabled flag.
        if (c.cornerIgnoresParents && !own) own = &corner->GetGameObject().AddComponent<CanvasGroup>();
        if (own) {
            own->SetIgnoreParentGroups(true);
            own->SetEnabled(c.cornerIgnoresParents);
        }
        // The scene is shared by all the cases, so clicks of the case before must not remain.
        clicks.clear();
        GameObject* hit = EventSystem::Raycast(c.point);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Name(), c.hit);
        Tap(Driver(), c.point);
        std::vector<std::string> expected;
        if (*c.clicked) expected.push_back(c.clicked);
        EXPECT_EQ(clicks, expected);
    }
}

TEST_F(HitTest, RaycastSkipsInactiveDisabledAndMaskedTargets) {
    // Panel contributes no hit as it has no graphic, and Cover none as it is inactive.
    EXPECT_EQ(EventSystem::RaycastAll({680, 1125}).size(), 2u) << "Corner over Back";
    corner->GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::Raycast({680, 1125})->Name(), "Back");
    corner->GetGameObject().GetComponent<Image>()->SetRaycastTarget(true);
    panel->GetGameObject().SetActive(false);
    EXPECT_EQ(EventSystem::Raycast({680, 1125})->Name(), "Back");
    panel->GetGameObject().SetActive(true);
    // A mask on the panel clips a child that sticks out of it.
    RectTransform& outside = MakeRect("Outside", *panel, {1, 1}, {1, 1}, {50, 0}, {200, 50});
    // This point is 60 pixels to the right of the panel's edge at 740; without a mask a child can
    // be hit outside its parent.
    EXPECT_EQ(EventSystem::Raycast({800, 1160})->Name(), "Outside");
    panel->GetGameObject().AddComponent<RectMask2D>();
    EXPECT_EQ(EventSystem::Raycast({800, 1160})->Name(), "Back");
    EXPECT_EQ(EventSystem::Raycast({700, 1150})->Name(), "Outside") << "inside the mask it still hits";
    (void)outside;
    // The sibling order is the drawing order: the last sibling lies on top.
    back->SetAsLastSibling();
    EXPECT_EQ(EventSystem::Raycast({680, 1125})->Name(), "Back");
    back->SetAsFirstSibling();
    // Back to the first place, Back is behind the panel's children again.
    EXPECT_EQ(EventSystem::Raycast({680, 1125})->Name(), "Corner");
}

TEST_F(HitTest, NestedGroupsMultiplyAlpha) {
    group->SetAlpha(0.5f);
    auto& inner = corner->GetGameObject().AddComponent<CanvasGroup>();
    inner.SetAlpha(0.5f);
    // The factors of all groups above the object are multiplied: 0.5 * 0.5 = 0.25. Quarter has
    // only the panel's group above it.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(corner->GetGameObject()), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(quarter->GetGameObject()), 0.5f);
    inner.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(corner->GetGameObject()), 0.5f);
    // The value stays 0.5 for another reason: the disabled group no longer counts, neither its
    // alpha nor its ignoring of parents, so the panel's 0.5 applies again.
    inner.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(corner->GetGameObject()), 0.5f);
    // Alpha is limited to 1.
    group->SetAlpha(2.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(HitTest, PointerOverUiFollowsTheFinger) {
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    // Back covers the whole screen and would be hit everywhere, so it is hidden to leave an empty
    // place at (10, 10).
    back->GetGameObject().SetActive(false);
    Input::PointerDown(0, {680, 1125});
    StepFrame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    // No finger has id 1, and an unknown finger is over nothing.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(1));
    Input::PointerMove(0, {10, 10});
    StepFrame();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(HitTest, DeliveriesAreTraced) {
    Tap(Driver(), {680, 1125});
    auto lines = Driver().TraceOf("ui");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "pointerDown");
    EXPECT_EQ(lines[1]["event"], "pointerUp");
    EXPECT_EQ(lines[2]["event"], "click");
    EXPECT_EQ(lines[2]["path"], "Canvas/Panel/Corner");
}

// A covers 100 to 300 and B 500 to 700 horizontally, both 100 to 300 vertically, with empty space
// between them. Both recorders share the log, so an event that reached B by mistake would show up
// in the comparison.
class DragTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RectTransform& canvas = MakeCanvas();
        RectTransform& a = MakeRect("A", canvas, {0, 0}, {0, 0}, {200, 200}, {200, 200});
        RectTransform& b = MakeRect("B", canvas, {0, 0}, {0, 0}, {600, 200}, {200, 200});
        recA = &a.GetGameObject().AddComponent<PointerRecorder>(&log);
        b.GetGameObject().AddComponent<PointerRecorder>(&log);
    }
    std::vector<std::string> log;
    PointerRecorder* recA;
};

TEST_F(DragTest, DragEventsGoToThePressedObjectWhereverThePointerGoes) {
    Input::PointerDown(0, {200, 200});
    StepFrame();
    Input::PointerMove(0, {205, 200});  // under the threshold: no drag yet
    StepFrame();
    // About 200 pixels from the press, so begin-drag and the first drag both arrive in this frame.
    Input::PointerMove(0, {400, 210});
    StepFrame();
    Input::PointerMove(0, {600, 220});  // over B
    StepFrame();
    Input::PointerUp(0);
    StepFrame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"A:down", "A:beginDrag", "A:drag", "A:drag", "A:up", "A:endDrag"}));
    ASSERT_EQ(recA->events.size(), 6u);
    const PointerEventData& firstDrag = recA->events[2];
    EXPECT_EQ(firstDrag.PressPosition(), Vector2(200, 200));
    EXPECT_EQ(firstDrag.Position(), Vector2(400, 210));
    // The delta is counted from the previous frame's point (205, 200), not from the press: 400 -
    // 205 = 195. The move below the threshold is therefore not part of it.
    EXPECT_EQ(firstDrag.Delta(), Vector2(195, 10));
    EXPECT_EQ(recA->events[3].Delta(), Vector2(200, 10));
    EXPECT_EQ(recA->events[5].Position(), Vector2(600, 220));
}

TEST_F(DragTest, ReleaseOverThePressedObjectClicks) {
    // A tap without movement starts no drag, so no end-drag is logged.
    Tap(Driver(), {250, 250});
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
    log.clear();
    Input::PointerDown(0, {200, 200});
    StepFrame();
    Input::PointerMove(0, {600, 200});
    StepFrame();
    // The pointer returns over A before the release, because a click needs the release to be over
    // the pressed object.
    Input::PointerMove(0, {200, 200});
    StepFrame();
    Input::PointerUp(0);
    StepFrame();
    // A is its own drag handler, so the drag does not take the click away.
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:beginDrag", "A:drag", "A:drag", "A:up", "A:click",
                                             "A:endDrag"}));
}

TEST_F(DragTest, DragOnAParentCancelsTheClickOfThePressedChild) {
    // A button inside a drag handler (a cell in a scroll view): dragging hands the
    // pointer to the parent; the button gets its up at once and no click.
    RectTransform& a = static_cast<RectTransform&>(recA->GetTransform());
    // Cell covers 150 to 250 both ways in the middle of A, so the press at (200, 200) lands on it.
    RectTransform& cell = MakeRect("Cell", a, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    int clicks = 0;
    cell.GetGameObject().AddComponent<Button>().OnClick().AddListener(cell.GetGameObject(),
                                                                      [&] { ++clicks; });
    Input::PointerDown(0, {200, 200});
    StepFrame();
    Input::PointerMove(0, {230, 200});
    StepFrame();
    // The finger is over Cell again at the release, so only the drag taken over by A can be the
    // reason that no click comes.
    Input::PointerMove(0, {200, 200});
    StepFrame();
    Input::PointerUp(0);
    StepFrame();
    EXPECT_EQ(clicks, 0);
    // A logs no down or up: the button on Cell is the nearest handler for those, while the search
    // for a drag handler goes on up to A.
    EXPECT_EQ(log, (std::vector<std::string>{"A:beginDrag", "A:drag", "A:drag", "A:endDrag"}));
    auto lines = Driver().TraceOf("ui");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0]["path"], "Canvas/A/Cell");
    EXPECT_EQ(lines[0]["event"], "pointerDown");
}

}  // namespace
}  // namespace Engine
