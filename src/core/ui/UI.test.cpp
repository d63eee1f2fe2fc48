/*
 * Runs the panel stack on a small canvas with three ready panels and two templates, and checks the
 * stack, history, events, payloads and object lifetimes. Each UITest starts with the start panel
 * open, because SetUp builds the scene and steps one frame. Opening changes the stack at once,
 * while hiding and destroying are checked after further frames. Ids appear both as PanelId values
 * and as plain numbers: 1 is the start panel, 2 gameplay and 3 win.
 */
#include "core/ui/UI.h"

#include <gtest/gtest.h>

#include "core/ui/DataProvider.h"
#include "core/ui/IDataConsumer.h"
#include "core/ui/IDestroyable.h"
#include "core/ui/Panel.h"
#include "core/ui/PanelId.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/testing/EngineTest.h"

using namespace Modules::UI;
using Engine::GameObject;

namespace {
struct Consumer : Engine::Behaviour, IDataConsumer {
    // -1 tells "no payload received" apart from a payload of 0.
    int coins = -1;
    void SetData(const IDataProvider& data) override { coins = data.GetData<int>(); }
};
struct DestroyMarker : Engine::Behaviour, IDestroyable {
    // Shared by all instances and tests, so a test that counts must reset it first.
    static inline int destroyed = 0;
    void Destroy() override { ++destroyed; }
};

class UITest : public Engine::Testing::EngineTest {
protected:
    UI* ui = nullptr;
    GameObject* start = nullptr;
    GameObject* gameplay = nullptr;
    GameObject* win = nullptr;

    GameObject* MakePanel(GameObject& canvas, PanelId id, const char* name) {
        auto* go = GameObject::CreateChild(name, canvas.GetTransform());
        // Starts hidden, so an active panel later proves that the stack showed it.
        go->SetActive(false);
        go->AddComponent<Panel>().SetId(id);
        return go;
    }

    void SetUp() override {
        EngineTest::SetUp();
        // The names registered here must equal the addresses in _templatePanels, and each panel's
        // id must equal its template's id, since the stack takes the id from the panel.
        Engine::Templates::Register("Settings", [](Engine::Scene& s) {
            auto* go = GameObject::Create("Settings", &s);
            go->AddComponent<Panel>().SetId(PanelId::Settings);
            return go;
        });
        Engine::Templates::Register("TryNewSkin", [](Engine::Scene& s) {
            auto* go = GameObject::Create("TryNewSkin", &s);
            go->AddComponent<Panel>().SetId(PanelId::TryNewSkin);
            go->AddComponent<DestroyMarker>();
            return go;
        });
        // UI::Awake reads the settings and opens the initial panel, yet they are assigned after
        // AddComponent; the construction bracket holds Awake back until they are in place.
        Engine::Runtime::BeginConstruction();
        auto* canvas = GameObject::Create("Canvas");
        start = MakePanel(*canvas, PanelId::StartPanel, "Start");
        gameplay = MakePanel(*canvas, PanelId::GamePlayPanel, "GamePlay");
        win = MakePanel(*canvas, PanelId::WinPanel, "Win");
        win->AddComponent<Consumer>();
        ui = &canvas->AddComponent<UI>();
        ui->_initPanelId = int(PanelId::StartPanel);
        ui->_canvasPanels = {start, gameplay, win};
        ui->_templatePanels = {{int(PanelId::Settings), "Settings"},
                               {int(PanelId::TryNewSkin), "TryNewSkin"}};
        Engine::Runtime::EndConstruction();
        StepFrame();
    }
};
}  // namespace

TEST_F(UITest, OpensInitialPanelAndKeepsShortHistory) {
    EXPECT_EQ(UI::Instance(), ui);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::StartPanel));
    EXPECT_TRUE(start->ActiveSelf());
    ui->Open(int(PanelId::GamePlayPanel));
    ui->Open(int(PanelId::WinPanel));
    StepFrame();
    // Three ids were opened, 1, 2 and 3; the default limit of 2 has dropped the first.
    EXPECT_EQ(ui->History(), (std::vector<int>{2, 3}));
    EXPECT_EQ(ui->GetPreviousPanelId(), 2);
    EXPECT_FALSE(gameplay->ActiveSelf());
    EXPECT_TRUE(win->ActiveSelf());
    auto panels = Driver().TraceOf("panel");
    // One record per shown panel, the initial one included.
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels.back()["name"], "WinPanel");
}

// The stack goes from 1, 2, 3 to just 1: finding the start panel pops all three entries, and it is
// pushed again.
TEST_F(UITest, OpeningAStackedIdPopsDownToIt) {
    ui->Open(int(PanelId::GamePlayPanel));
    ui->Open(int(PanelId::WinPanel));
    ui->Open(int(PanelId::StartPanel));
    StepFrame();
    EXPECT_EQ(ui->StackDepth(), 1);
    EXPECT_EQ(ui->CurrentPanelId(), 1);
    EXPECT_FALSE(win->ActiveSelf());
    // Already hidden when the win panel opened, and popping must not show it again.
    EXPECT_FALSE(gameplay->ActiveSelf());
}

// Settings is not among the canvas panels, so opening it goes through InstantiatePanel.
TEST_F(UITest, BackFromTemplatePanelAndPayloadReachesConsumer) {
    ui->Open(int(PanelId::Settings));
    StepFrame();
    ASSERT_EQ(ui->CurrentPanelId(), int(PanelId::Settings));
    EXPECT_FALSE(start->ActiveSelf());
    ui->Back();
    StepFrame();
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::StartPanel));
    EXPECT_TRUE(start->ActiveSelf());
    ui->Back();  // nothing below: nothing happens
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::StartPanel));

    DataProvider payload{250, true};
    ui->Open(int(PanelId::WinPanel), &payload);
    // No frame is stepped first: the payload is handed over inside Open itself.
    EXPECT_EQ(win->GetComponent<Consumer>()->coins, 250);
}

// RateUs has neither a canvas panel nor a template here, so nothing is pushed, though the event
// still carries its id.
TEST_F(UITest, UnknownIdRaisesEventAndHidesPreviousTop) {
    std::vector<int> changed;
    auto s = ui->OnPanelChanged.Subscribe([&](int id) { changed.push_back(id); });
    ui->Open(int(PanelId::RateUs));
    StepFrame();
    EXPECT_EQ(changed, (std::vector<int>{int(PanelId::RateUs)}));
    EXPECT_FALSE(start->ActiveSelf());
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::StartPanel));  // the stack is unchanged
}

// Opening the start panel pops the marked panel's entry, and hiding removes it from _panels, so
// the next open has to build a new one.
TEST_F(UITest, DestroyablePanelIsDestroyedAfterHidingAndRecreated) {
    DestroyMarker::destroyed = 0;
    ui->Open(int(PanelId::TryNewSkin));
    StepFrame();
    GameObject* first = GameObject::Find("Canvas/TryNewSkin");
    ASSERT_NE(first, nullptr);
    // The reference reads null once the object is destroyed, where the raw pointer would dangle.
    Engine::Ref<GameObject> firstRef(first);
    ui->Open(int(PanelId::StartPanel));
    StepFrames(2);
    EXPECT_EQ(DestroyMarker::destroyed, 1);
    EXPECT_EQ(firstRef.Get(), nullptr);
    ui->Open(int(PanelId::TryNewSkin));
    StepFrame();
    GameObject* second = GameObject::Find("Canvas/TryNewSkin");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::TryNewSkin));
}

// Unlike the test above, the destroyed panel's entry stays in the stack, under the gameplay panel.
TEST_F(UITest, BackToADestroyedPanelCreatesItAfresh) {
    DestroyMarker::destroyed = 0;
    ui->Open(int(PanelId::TryNewSkin));
    StepFrame();
    Engine::Ref<GameObject> first(GameObject::Find("Canvas/TryNewSkin"));
    ASSERT_NE(first.Get(), nullptr);
    ui->Open(int(PanelId::GamePlayPanel));
    StepFrames(2);
    ASSERT_EQ(first.Get(), nullptr);
    // The entries are 1, 14 and 2; the one for 14 has no living panel but keeps its id.
    EXPECT_EQ(ui->StackDepth(), 3);

    ui->Back();
    StepFrame();
    GameObject* again = GameObject::Find("Canvas/TryNewSkin");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::TryNewSkin));
    // Back pops 2 and the dead 14, then pushes the new 14 above 1.
    EXPECT_EQ(ui->StackDepth(), 2);
    EXPECT_FALSE(gameplay->ActiveSelf());
    EXPECT_FALSE(start->ActiveSelf());

    ui->Back();  // and on down to the start panel, destroying the new instance
    StepFrames(2);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::StartPanel));
    EXPECT_TRUE(start->ActiveSelf());
    EXPECT_EQ(GameObject::Find("Canvas/TryNewSkin"), nullptr);
    // One for the first instance and one for its replacement.
    EXPECT_EQ(DestroyMarker::destroyed, 2);
}

// Covers both ways the wait can end.
TEST_F(UITest, OpenAndWaitCloseCompletesAfterBackAndIsCancelledWithTheStack) {
    ui->Open(int(PanelId::GamePlayPanel));
    // The gameplay panel is current at this point, so the task waits for its id, 2, to be on top
    // again.
    auto wait = ui->OpenAndWaitClose(int(PanelId::WinPanel));
    StepFrames(3);
    EXPECT_FALSE(wait.IsCompleted());
    ui->Back();
    StepFrame();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());

    // No awaiting object is given, so destroying the stack is what cancels this wait.
    auto orphan = ui->OpenAndWaitClose(int(PanelId::Settings));
    Engine::Object::Destroy(&ui->GetGameObject());
    StepFrames(2);
    EXPECT_TRUE(orphan.IsCanceled());
    EXPECT_EQ(UI::Instance(), nullptr);
}

// The newcomer fails to claim the instance in Awake and takes its own object, Canvas2, with it.
TEST_F(UITest, SecondStackDestroysItself) {
    auto* other = GameObject::Create("Canvas2");
    other->AddComponent<UI>();
    StepFrame();
    EXPECT_EQ(UI::Instance(), ui);
    EXPECT_EQ(GameObject::Find("Canvas2"), nullptr);
}

// The payload holds two ints, and the first, 250, wins over 7. There is no float, so 0 comes back,
// and the std::string does not count as a const char*, which gives null.
TEST(DataProvider, FirstElementOfTheAskedTypeOrDefault) {
    DataProvider payload{250, true, std::string("x"), 7};
    EXPECT_EQ(payload.GetData<int>(), 250);
    EXPECT_TRUE(payload.GetData<bool>());
    EXPECT_EQ(payload.GetData<float>(), 0.0f);
    EXPECT_EQ(payload.GetData<std::string>(), "x");
    EXPECT_EQ(payload.GetData<const char*>(), nullptr);
}
