// The gift preview: each click shows the gift panel, loads the next skin into
// the preview character and then shows the saved gift progress; the fill
// button saves and shows a progress.
#include "devtools/TestGiftSkin.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "runner/skins/SkinRigTemplates.h"

namespace {

using Engine::GameObject;
using Modules::Saves::Saves;

// Builds on the saves store of the base fixture and adds the content path and rig templates used
// when a skin is loaded; Make then wires the widget to a real panel and preview.
class TestGiftSkinTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        // Optional: when the variable is unset, the content path stays as it is.
        if (const char* dir = std::getenv("JOLVO_CONTENT_DIR")) Engine::Application::SetContentPath(dir);
        // Stops the test here if no template registers, ahead of the waits for a loaded skin.
        ASSERT_GT(SkinRigTemplates::RegisterSkinRigTemplates(), 0);
    }
    // The widget, the gift panel (hidden, as between wins) and the preview character.
    TestGiftSkin& Make(std::vector<std::string> ids) {
        auto* gift = GameObject::Create("GiftPanel");
        // Hidden at first, so that a click has a visible effect to check.
        gift->SetActive(false);
        auto& panel = gift->AddComponent<GiftPanelController>();
        auto* character = GameObject::Create("SkinGiftProgress");
        auto& refs = character->AddComponent<CharacterRigBonesReference>();
        auto* rigParent = GameObject::CreateChild("Model", character->GetTransform());
        auto& preview = character->AddComponent<CharacterSkinController>();
        // With automatic selection off the preview starts without a skin, and the ids it shows
        // come from the widget.
        preview.SetSelectPlayerSkinAutomatically(false);
        preview.SetRigParent(&rigParent->GetTransform());
        preview.SetRigReferences(&refs);
        preview.SetSkins(PlayerCharactersAllSkinsSettings::Load());
        auto& widget = GameObject::Create("TestGiftSkin")->AddComponent<TestGiftSkin>();
        widget._skinIds = std::move(ids);
        widget._skinGiftProgress = &preview;
        widget._giftController = &panel;
        // Gives the new components a frame before the first click.
        StepFrame();
        return widget;
    }
};

TEST_F(TestGiftSkinTest, EachClickShowsTheNextSkinWithTheSavedProgress) {
    auto& widget = Make({"Skin_Nurse", "Skin_Police"});
    GiftPanelController& panel = *widget._giftController;
    CharacterSkinController& preview = *widget._skinGiftProgress;
    EXPECT_EQ(widget.CurrentSkinIndex(), -1);

    widget.OnNextSkinClick();
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(widget.CurrentSkinIndex(), 0);
    EXPECT_EQ(preview.CurrentSkinId(), "") << "the skin loads a frame later";
    // Set after the click but before the skin loads. The panel must still reach 40, which shows
    // that the progress is read when the load ends and not at the click.
    Saves::GiftProgress().SetValue(40.0f);
    ASSERT_TRUE(Driver().StepUntil([&] { return panel.Fill() == 40.0f; }, 60)) << "shown once loaded";
    EXPECT_EQ(preview.CurrentSkinId(), "Skin_Nurse");
    ASSERT_TRUE(preview.RigInstance());
    // The rig takes the skin's own scale times PREVIEW_SCALE: a skin scale of 2 would give 0.642.
    EXPECT_FLOAT_EQ(preview.RigInstance()->GetTransform().LocalScale().x,
                    preview.CurrentSkin()->RigScale().x * TestGiftSkin::PREVIEW_SCALE);

    widget.OnNextSkinClick();
    EXPECT_EQ(widget.CurrentSkinIndex(), 1);
    // Waits for the queue to empty as well, so no load is pending at the next click.
    ASSERT_TRUE(Driver().StepUntil(
        [&] { return preview.CurrentSkinId() == "Skin_Police" && preview.QueueLength() == 0; }, 60));
    // (1 + 1) % 2 gives 0.
    widget.OnNextSkinClick();
    EXPECT_EQ(widget.CurrentSkinIndex(), 0) << "wraps to the first";

    // The store and the panel are both checked without stepping a frame, since OnSetFillClick
    // writes them directly.
    widget.OnSetFillClick(25.0f);
    EXPECT_EQ(Saves::GiftProgress().Value(), 25.0f);
    EXPECT_EQ(panel.Fill(), 25.0f);

    // With no skins a click only shows the panel.
    auto& empty = Make({});
    // The empty list returns after showing the panel and before the index moves, so the index
    // stays at -1 and no load starts.
    empty.OnNextSkinClick();
    EXPECT_TRUE(empty._giftController->GetGameObject().ActiveSelf());
    EXPECT_EQ(empty.CurrentSkinIndex(), -1);
}

}  // namespace
