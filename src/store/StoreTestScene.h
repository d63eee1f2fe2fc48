/*
 * Gives each store test its own content folder and a store screen wired by hand. SetUp only
 * prepares the ground: it points the application at the temporary folder, writes the default
 * catalogue and registers the page and cell templates. A test or derived fixture may then replace
 * the catalogue with WriteAsset, and must call Build before Open. Build links the snap,
 * controller, row and buttons while the root is inactive, and Open activates it. Cell and Locked
 * read the outcome, one from the controller's live cells and the other from the saved preferences.
 */
#pragma once
// A test fixture for the store: a fresh preference store, a catalogue written
// into a temporary content folder, page and cell templates, and a store
// screen (scroll view with its row and snap, controller, open-item button)
// built inactive and shown by Open().
#include <filesystem>
#include <fstream>
#include <string>

#include "core/saves/SavesTestStore.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/TempDirectory.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "store/CustomOpenStoreItemButton.h"
#include "store/StoreController.h"
#include "store/StoreItemComponent.h"
#include "store/StoreScrollSnap.h"

namespace Modules::Store {

class StoreTestScene : public Modules::Saves::SavesTestStore {
protected:
    // The scroll view, the row and the grid's cells all take this width, so page n is aligned when
    // the row's x is -900 * n: page 0 at 0, page 2 at -1800.
    static constexpr float PAGE_WIDTH = 900.0f;
    // Two pages of kind "Skins": A (0, owned), B 100, C 300 | D 200, E 50 (not for sale).
    static constexpr const char* CATALOGUE = R"({"_storePages": [
        {"_pageType": "Skins", "_storePage": "Test/Page", "_items": [
            {"_id": "A", "_price": 0, "_isLocked": false},
            {"kind": "StoreItemSettingsExtended", "_id": "B", "_price": 100, "_weight": 10},
            {"kind": "StoreItemSettingsExtended", "_id": "C", "_price": 300, "_weight": 30}]},
        {"_pageType": "Skins", "_storePage": "Test/Page", "_items": [
            {"_id": "D", "_price": 200},
            {"_id": "E", "_price": 50, "_canBeSell": false}]}]})";

    void SetUp() override {
        SavesTestStore::SetUp();
        // Set before the test builds a screen, so that the catalogue address resolves inside the
        // temporary folder and not in the shipped content.
        Engine::Application::SetContentPath(_content.Path());
        WriteAsset("Settings/StorePageSettings", CATALOGUE);
        Engine::Templates::Register("Test/Page", [](Engine::Scene& s) {
            auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Page", &s);
            // The snap counts as pages only the row's active children with a layout element;
            // without this one the row would have no pages to move between.
            go->AddComponent<Engine::LayoutElement>();
            return go;
        });
        Engine::Templates::Register("Test/Cell", [](Engine::Scene& s) {
            auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Cell", &s);
            auto& cell = go->AddComponent<StoreDemo::StoreItemComponent>();
            // Makes one inactive child of the cell. Starting inactive, a part found active later
            // must have been switched on by the code under test.
            auto child = [&](const char* name) {
                auto* c = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &s);
                c->GetTransform().SetParent(&go->GetTransform(), false);
                c->SetActive(false);
                return c;
            };
            // These two fields take rect transforms, while the two below take the game objects
            // themselves.
            cell._itemSelect = &Engine::Testing::AsRect(*child("Select"));
            cell._itemLocked = &Engine::Testing::AsRect(*child("Locked"));
            cell._highLighted = child("HighLight");
            cell._unlockEffect = child("UnlockEffect");
            return go;
        });
    }
    void TearDown() override {
        // The content path is static state that outlives the fixture; left alone, it would still
        // name this test's folder when the next one starts.
        Engine::Application::SetContentPath(".");
        SavesTestStore::TearDown();
    }

    // Turns an address into a file under the content folder: "Settings/StorePageSettings" becomes
    // assets/Settings/StorePageSettings.json. Missing folders are created and an existing file is
    // replaced, which is how a fixture swaps the default catalogue for its own.
    void WriteAsset(const std::string& address, const std::string& json) {
        auto file = std::filesystem::path(_content.Path()) / "assets" / (address + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the method returns.
        std::ofstream(file) << json;
    }

    // Builds the store screen inactive; Open() shows it (the controller builds the row).
    void Build() {
        auto& canvas = Engine::Testing::MakeCanvas();
        _root = &canvas.GetGameObject();
        // Deactivated before the components are added, so the screen is not shown until the
        // references below have been assigned.
        _root->SetActive(false);
        auto& scrollRect = Engine::Testing::MakeRect("Scroll", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                     {PAGE_WIDTH, 1000.0f});
        // Held at the left middle of the scroll view, so that x 0 shows the first page and later
        // pages lie at negative x.
        auto& row = Engine::Testing::MakeRect("Content", scrollRect, {0.0f, 0.5f}, {0.0f, 0.5f}, {},
                                              {PAGE_WIDTH, 1000.0f}, false, {0.0f, 0.5f});
        row.GetGameObject().AddComponent<Engine::GridLayoutGroup>().SetCellSize({PAGE_WIDTH, 1000.0f});
        // The group must share the snap's object: the snap takes it from there to block input
        // during a glide, and tests read it back the same way.
        scrollRect.GetGameObject().AddComponent<Engine::CanvasGroup>();
        auto& scroll = scrollRect.GetGameObject().AddComponent<Engine::ScrollRect>();
        scroll.SetContent(&row);
        _row = &row;
        _snap = &scrollRect.GetGameObject().AddComponent<StoreScrollSnap>();
        // The arrows get no parent, so closing the root does not touch them; the snap alone
        // switches them.
        _left = Engine::GameObject::Create("Left", _root->GetScene());
        _right = Engine::GameObject::Create("Right", _root->GetScene());
        auto* store = Engine::GameObject::CreateWith<Engine::RectTransform>("Store", _root->GetScene());
        store->GetTransform().SetParent(&canvas, false);
        _controller = &store->AddComponent<StoreController>();
        _controller->_storePageSettings.SetReference(Engine::AssetReference("Settings/StorePageSettings"));
        _controller->_storeItemComponent = "Test/Cell";
        _controller->_content = &row;
        _controller->_storeScrollSnap = _snap;
        _snap->_leftNavigationButton = _left;
        _snap->_rightNavigationButton = _right;
        auto* button = Engine::GameObject::CreateWith<Engine::RectTransform>("OpenItem", _root->GetScene());
        button->GetTransform().SetParent(&canvas, false);
        _base = &button->AddComponent<OpenStoreItemButton>();
        _base->_storeController = _controller;
        // Both open-item buttons sit on one object. The base one starts disabled so that the two
        // do not act together; a test that wants it has to enable it.
        _base->SetEnabled(false);
        _custom = &button->AddComponent<CustomOpenStoreItemButton>();
        _custom->_storeController = _controller;
    }
    void Open() { _root->SetActive(true); }
    // Only deactivates the tree, so the next Open shows the same objects again. Tests that reopen
    // the screen step a frame in between.
    void Close() { _root->SetActive(false); }

    // The cell of an item id, or null.
    IStoreItem* Cell(const std::string& id) const {
        // Empty entries and cells without settings are skipped, and the first match wins. The
        // returned pointer is borrowed from the controller's list.
        for (const auto& cell : _controller->StoreItems())
            if (cell && cell->Settings() && cell->Settings()->Id() == id) return cell.Get();
        return nullptr;
    }
    bool Locked(const std::string& id) const {
        // The key is the id followed by "Locked", such as "BLocked". A key never saved reads as 0,
        // so false can also mean that nothing was stored for the item.
        return Modules::Saves::PrefsStore::Read(id + "Locked", 0) == 1;
    }

    Engine::Testing::TempDirectory _content;
    // The pointers below stay null until Build has run, and the fixture does not delete what they
    // point to.
    Engine::GameObject* _root = nullptr;
    Engine::RectTransform* _row = nullptr;
    Engine::GameObject* _left = nullptr;
    Engine::GameObject* _right = nullptr;
    StoreScrollSnap* _snap = nullptr;
    StoreController* _controller = nullptr;
    OpenStoreItemButton* _base = nullptr;
    CustomOpenStoreItemButton* _custom = nullptr;
};

}  // namespace Modules::Store
