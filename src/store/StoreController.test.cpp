#include "store/StoreController.h"

#include <gtest/gtest.h>

#include "core/saves/PrefsStore.h"
#include "core/saves/Saves.h"
#include "engine/storage/FaultInjectingFileSystem.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/LogCapture.h"
#include "store/BadgeNotification.h"
#include "store/StoreItemSettingsExtended.h"
#include "store/StoreTestScene.h"

namespace Modules::Store {
namespace {

using Modules::Saves::Saves;

std::vector<std::string> Ids(const StoreController::ItemList& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item->Id());
    return out;
}

using StoreControllerTest = StoreTestScene;

TEST_F(StoreControllerTest, EveryOpeningBuildsTheRowFromTheCatalogueAndTheSavedLocks) {
    Build();
    Open();
    ASSERT_EQ(_controller->Pages().size(), 2u);
    EXPECT_EQ(_row->SizeDelta().x, 2 * PAGE_WIDTH);
    std::vector<std::string> cells;
    for (const auto& cell : _controller->StoreItems()) cells.push_back(cell->Settings()->Id());
    EXPECT_EQ(cells, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    // First sight wrote the locks: A starts unlocked, the others locked; E is
    // locked but not for sale, so no query counts it.
    EXPECT_FALSE(Locked("A"));
    EXPECT_TRUE(Locked("B"));
    EXPECT_TRUE(Locked("E"));
    auto* b = dynamic_cast<StoreDemo::StoreItemComponent*>(Cell("B"));
    EXPECT_TRUE(b->_itemLocked->GetGameObject().ActiveSelf());
    EXPECT_EQ(Ids(_controller->GetLockedStoreItems()), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(Ids(_controller->GetCurrentPageLockedItems()), (std::vector<std::string>{"B", "C"}));
    // A page index outside the catalogue gives an empty list.
    for (int page : {-1, 2})
        EXPECT_TRUE(StoreController::LockedItemsOfPage(_controller->StorePageSettings(), page).empty());

    // A saved unlock shows on the next opening, which builds new cells.
    Close();
    Driver().StepFrame();
    Modules::Saves::PrefsStore::Write("BLocked", 0);
    Open();
    ASSERT_EQ(_controller->StoreItems().size(), 5u);
    EXPECT_FALSE(
        dynamic_cast<StoreDemo::StoreItemComponent*>(Cell("B"))->_itemLocked->GetGameObject().ActiveSelf());
    EXPECT_EQ(Ids(_controller->GetLockedStoreItems()), (std::vector<std::string>{"C", "D"}));
}

TEST_F(StoreControllerTest, TappingAnOwnedSkinWearsItAndALockedOrUnknownOneChangesNothing) {
    Engine::Testing::LogCapture log;
    Build();
    Open();
    auto frame = [&](const char* id) {
        return dynamic_cast<StoreDemo::StoreItemComponent*>(Cell(id))
            ->_itemSelect->GetGameObject()
            .ActiveSelf();
    };
    Cell("A")->OnClickedInvoke();
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "A");
    EXPECT_TRUE(frame("A"));
    Cell("B")->OnClickedInvoke();  // locked
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "A");
    EXPECT_FALSE(frame("B"));
    _controller->SelectItem("Z");
    EXPECT_EQ(log.Lines().back().text, "Selected hole is empty");

    // Once owned, B is worn and A's frame goes.
    Saves::SoftCurrency().SetValue(100);
    Cell("B")->Unlock();
    Cell("B")->OnClickedInvoke();
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "B");
    EXPECT_TRUE(frame("B"));
    EXPECT_FALSE(frame("A"));
    EXPECT_EQ(Saves::SoftCurrency().Value(), 0);
}

// A kill right after a purchase: the write that would have carried the lock
// in the old order (the selection's) fails and the process dies; what the
// disk holds has the coins paid and the skin owned together.
TEST_F(StoreControllerTest, AKillRightAfterAPurchaseKeepsTheSkinWithThePaidCoins) {
    auto fs = std::make_shared<Engine::FaultInjectingFileSystem>();
    Engine::FileSystem::SetCurrent(fs);
    Build();
    Open();
    Saves::SoftCurrency().SetValue(250);
    Cell("B")->Unlock();
    fs->FailAtStep(1);
    Cell("B")->Select();
    EXPECT_TRUE(fs->IsDead());
    Engine::PlayerPrefs::Abandon();
    fs->Revive();
    Saves::ResetCache();
    EXPECT_EQ(Saves::SoftCurrency().Value(), 150);
    EXPECT_FALSE(Locked("B"));
    Engine::FileSystem::SetCurrent(nullptr);
}

TEST_F(StoreControllerTest, TheBadgeFollowsTheCoinsAgainstTheCheapestLockedItem) {
    auto* go = Engine::GameObject::Create("Badge");
    go->SetActive(false);
    auto* mark = Engine::GameObject::Create("Mark");
    auto& badge = go->AddComponent<BadgeNotification>();
    badge._badge = mark;
    badge._storePageSettings.SetReference(Engine::AssetReference("Settings/StorePageSettings"));
    go->SetActive(true);
    EXPECT_FALSE(mark->ActiveSelf());
    struct Case {
        int coins;
        bool shown;
    };
    // B at 100 is the cheapest locked item for sale (E at 50 is not for sale).
    for (Case c : {Case{99, false}, Case{100, true}, Case{5000, true}, Case{50, false}}) {
        Saves::SoftCurrency().SetValue(c.coins);
        EXPECT_EQ(mark->ActiveSelf(), c.shown) << c.coins;
    }
}

TEST_F(StoreControllerTest, AWeightedDrawSeesAnItemWithoutWeightAsZeroAndLogsItOnce) {
    Engine::Testing::LogCapture log;
    Build();
    Open();
    auto b = Cell("B")->Settings();  // weight 10
    auto d = Cell("D")->Settings();  // a plain item
    EXPECT_TRUE(Saves::IsWeightItem(*b, 10));
    EXPECT_FALSE(Saves::IsWeightItem(*b, 9));
    EXPECT_TRUE(Saves::IsWeightItem(*d, 0));
    EXPECT_FALSE(Saves::IsWeightItem(*d, -1));
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.text.find("'D' has no weight") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace Modules::Store
