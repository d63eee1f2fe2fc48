/*
 * Checks that click handlers bind on their first frame, that BaseButton finds its button, and that
 * the back button reopens the earlier panel. Objects are built in code, StepFrame then runs their
 * Start, and Press stands for the player's click. The last test runs the whole path from the click
 * through ButtonBackUI to the UI's current panel.
 */
#include "core/ui/ButtonClickHandler.h"

#include <gtest/gtest.h>

#include "core/ui/BaseButton.h"
#include "core/ui/ButtonBackUI.h"
#include "core/ui/Panel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/EngineTest.h"

using Engine::GameObject;

namespace {
struct CountingButton : ButtonClickHandler {
    int clicks = 0, started = 0;
    void StartAdditional() override { ++started; }
    void ClickHandler() override { ++clicks; }
};
class ButtonsTest : public Engine::Testing::EngineTest {};
}  // namespace

TEST_F(ButtonsTest, ClickHandlerIsBoundOnTheFirstFrame) {
    auto* go = GameObject::Create("Button");
    auto& button = go->AddComponent<Engine::Button>();
    auto& handler = go->AddComponent<CountingButton>();
    // Start reads _button once, so it has to be set before the first StepFrame.
    handler._button = &button;
    button.Press();  // not bound before its first frame
    EXPECT_EQ(handler.clicks, 0);
    StepFrame();
    EXPECT_EQ(handler.started, 1);
    button.Press();
    EXPECT_EQ(handler.clicks, 1);
}

TEST_F(ButtonsTest, BaseButtonFindsItsOwnOrAnInactiveChildButton) {
    auto* own = GameObject::Create("Own");
    auto& ownButton = own->AddComponent<Engine::Button>();
    auto& a = own->AddComponent<Jolvek::Utils::BaseButton>();
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::CreateChild("Child", parent->GetTransform());
    auto& childButton = child->AddComponent<Engine::Button>();
    // The inactive child is found because BaseButton passes true to GetComponentInChildren, so a
    // button that starts hidden still counts.
    child->SetActive(false);
    auto& b = parent->AddComponent<Jolvek::Utils::BaseButton>();
    StepFrame();
    EXPECT_EQ(a._button.Get(), &ownButton);
    EXPECT_EQ(b._button.Get(), &childButton);
}

TEST_F(ButtonsTest, BackButtonReturnsToThePreviousPanel) {
    // The construction bracket lets the UI receive its start panel and panel list before its
    // creation callbacks run.
    Engine::Runtime::BeginConstruction();
    auto* canvas = GameObject::Create("Canvas");
    GameObject* panels[2];
    // Index 0 is the start panel and index 1 the settings panel, which also carries the back
    // button.
    for (int i = 0; i < 2; ++i) {
        panels[i] = GameObject::CreateChild(i ? "Settings" : "Start", canvas->GetTransform());
        panels[i]->SetActive(false);
        panels[i]->AddComponent<Modules::UI::Panel>().SetId(i ? Modules::UI::PanelId::Settings
                                                              : Modules::UI::PanelId::StartPanel);
    }
    auto& ui = canvas->AddComponent<Modules::UI::UI>();
    ui._initPanelId = int(Modules::UI::PanelId::StartPanel);
    ui._canvasPanels = {panels[0], panels[1]};
    auto& back = panels[1]->AddComponent<Engine::Button>();
    panels[1]->AddComponent<ButtonBackUI>()._button = &back;
    Engine::Runtime::EndConstruction();
    ui.Open(int(Modules::UI::PanelId::Settings));
    // ButtonBackUI binds in Start, so it needs a frame before the press; without it the click
    // would reach no listener.
    StepFrame();
    back.Press();
    StepFrame();
    EXPECT_EQ(ui.CurrentPanelId(), int(Modules::UI::PanelId::StartPanel));
}
