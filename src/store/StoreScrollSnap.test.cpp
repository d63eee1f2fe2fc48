#include "store/StoreScrollSnap.h"

#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "store/DynamicPagesCounter.h"
#include "store/StoreEvents.h"
#include "store/StoreTestScene.h"

namespace Modules::Store {
namespace {

class StoreScrollSnapTest : public StoreTestScene {
protected:
    void SetUp() override {
        StoreTestScene::SetUp();
        // Four pages of one item each.
        WriteAsset("Settings/StorePageSettings", R"({"_storePages": [
            {"_pageType": "Skins", "_storePage": "Test/Page", "_items": [{"_id": "P0"}]},
            {"_pageType": "Skins", "_storePage": "Test/Page", "_items": [{"_id": "P1"}]},
            {"_pageType": "Skins", "_storePage": "Test/Page", "_items": [{"_id": "P2"}]},
            {"_pageType": "Other", "_storePage": "Test/Page", "_items": [{"_id": "P3"}]}]})");
        Build();
    }
    // A drag of `pages` page widths to the left (negative: to the right), its
    // last movement `lastMove` pointer units in a frame of `frameTime` seconds.
    void Drag(float pages, float lastMove, float frameTime) {
        Engine::PointerEventData e;
        e.SetPressPosition({540.0f, 600.0f});
        _snap->OnBeginDrag(e);
        float start = _row->AnchoredPosition().x;
        _row->SetAnchoredPosition({start - pages * PAGE_WIDTH, _row->AnchoredPosition().y});
        Driver().StepFrame(frameTime);
        e.SetDelta({-lastMove, 0.0f});
        e.SetPosition({540.0f - pages * PAGE_WIDTH, 600.0f});
        _snap->OnDrag(e);
        _snap->OnEndDrag(e);
    }
    bool BlocksInput() const { return _snap->GetComponent<Engine::CanvasGroup>()->BlocksRaycasts(); }
};

TEST_F(StoreScrollSnapTest, DragsSnapPageByPage) {
    struct Case {
        int from;
        float pages;     // dragged to the left, in pages
        float lastMove;  // pointer units in the last frame
        float frameTime;
        int to;
    };
    const Case cases[] = {
        {0, 0.05f, 1.0f, 0.02f, 0},    // 5 % springs back
        {0, 0.06f, 1.0f, 0.02f, 1},    // more than 5 % moves one page
        {0, 1.3f, 1.0f, 0.02f, 2},     // 30 % left over moves one more
        {0, 1.04f, 1.0f, 0.02f, 1},    // 4 % left over does not
        {1, 0.01f, 40.0f, 0.02f, 2},   // a flick (2 units/ms) moves a page however short
        {2, -0.01f, 40.0f, 0.02f, 1},  // and back
        {1, 0.01f, 40.0f, 0.0f, 1},    // a zero frame time is no flick
        {0, -0.5f, 1.0f, 0.02f, 0},    // before the first page: stays
        {2, 3.5f, 1.0f, 0.02f, 3},     // beyond the last page: stays on it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " + " << c.pages);
        Open();
        _snap->MoveToIndex(c.from);
        std::vector<int> announced;
        auto sub = _snap->OnChangeIndex.Subscribe([&](int i) { announced.push_back(i); });
        Drag(c.pages, c.lastMove, c.frameTime);
        EXPECT_EQ(_snap->CurrentIndex(), c.to);
        // A page change announces the new page (a spring-back announces nothing).
        if (c.to != c.from) {
            EXPECT_EQ(announced, std::vector<int>{c.to});
        }
        EXPECT_TRUE(_snap->IsLerping());
        EXPECT_FALSE(BlocksInput());
        Driver().StepSeconds(0.25f);
        EXPECT_FALSE(_snap->IsLerping());
        EXPECT_TRUE(BlocksInput());
        EXPECT_FLOAT_EQ(_row->AnchoredPosition().x, -PAGE_WIDTH * float(c.to));
        Close();
        Driver().StepFrame();
    }
}

TEST_F(StoreScrollSnapTest, ArrowsHideAtTheEndsAndAClampedSnapStillGlidesAndAnnounces) {
    Open();
    EXPECT_FALSE(_left->ActiveSelf());
    EXPECT_TRUE(_right->ActiveSelf());
    int pageEvents = 0;
    auto sub = StoreEvents::OnChangePageIndex.Subscribe([&] { ++pageEvents; });
    _snap->SnapToIndex(3);
    EXPECT_TRUE(_left->ActiveSelf());
    EXPECT_FALSE(_right->ActiveSelf());
    Driver().StepSeconds(0.1f);  // half way
    EXPECT_NEAR(_row->AnchoredPosition().x, -1.5f * PAGE_WIDTH, 0.1f * PAGE_WIDTH);
    Driver().StepSeconds(0.2f);
    _snap->SnapToNext();
    EXPECT_EQ(_snap->CurrentIndex(), 3);
    EXPECT_TRUE(_snap->IsLerping());
    EXPECT_EQ(pageEvents, 2);

    // Closing mid-glide and opening again shows the starting page, not a stale glide.
    _snap->SnapToPrev();
    Close();
    Driver().StepFrame();
    Open();
    EXPECT_FALSE(_snap->IsLerping());
    EXPECT_EQ(_snap->CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(_row->AnchoredPosition().x, 0.0f);
    EXPECT_TRUE(BlocksInput());
}

TEST_F(StoreScrollSnapTest, DecorationsAndDotsFollowTheCurrentPage) {
    Engine::Templates::Register("Test/Dot", [](Engine::Scene& s) {
        auto* go = Engine::GameObject::Create("Dot", &s);
        auto& dot = go->AddComponent<PagePointer>();
        dot._on = Engine::GameObject::CreateChild("On", go->GetTransform());
        dot._on->SetActive(false);
        return go;
    });
    auto* skinsOnly = Engine::GameObject::Create("SkinsOnly");
    auto* otherOnly = Engine::GameObject::Create("OtherOnly");
    _controller->_storePageViewElements = {{"Skins", {skinsOnly}}, {"Other", {otherOnly}}};
    auto* dots = Engine::GameObject::Create("Dots");
    dots->SetActive(false);
    auto& counter = dots->AddComponent<DynamicPagesCounter>();
    counter._storeScrollSnap = _snap;
    counter._storeController = _controller;
    counter._pagePointerTemplate = "Test/Dot";
    counter._parent = &dots->GetTransform();
    _snap->_startingIndex = 2;
    Open();
    dots->SetActive(true);
    auto lit = [&] {
        std::vector<bool> out;
        for (const auto& dot : counter.PagePointers()) out.push_back(dot->IsActive());
        return out;
    };
    EXPECT_EQ(_snap->CurrentIndex(), 2);
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false, false}));  // page 0 until the first change
    EXPECT_TRUE(skinsOnly->ActiveSelf());
    EXPECT_FALSE(otherOnly->ActiveSelf());
    _snap->SnapToNext();
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(skinsOnly->ActiveSelf());
    EXPECT_TRUE(otherOnly->ActiveSelf());
    dots->SetActive(false);
    EXPECT_TRUE(counter.PagePointers().empty());
}

}  // namespace
}  // namespace Modules::Store
