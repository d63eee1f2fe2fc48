/*
 * Drives InitSelectItem with a fake cell whose settings the test hands over by hand, so the frames
 * before and after their arrival can be told apart. The cell counts Select() calls, and that count
 * is what the tests compare. One test covers the late arrival, the other the stop and restart
 * through the object's active state.
 */
#include "rewards/InitSelectItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "store/StoreItemSettings.h"

namespace {

using Engine::GameObject;
using Modules::Store::IItemSettings;

// A cell whose item arrives late, counting the Select() calls.
class LateCell : public Engine::Behaviour, public Modules::Store::IStoreItem {
public:
    std::shared_ptr<const IItemSettings> settings;
    bool selected = false;
    int selects = 0;

    std::shared_ptr<const IItemSettings> Settings() const override { return settings; }
    void SetSettings(std::shared_ptr<const IItemSettings> s) override { settings = std::move(s); }
    Engine::Event<const std::string&>& OnItemClicked() override { return _clicked; }
    void Init() override {}
    bool IsLocked() const override { return false; }
    bool IsSelected() const override { return selected; }
    void Select() override { ++selects; }
    void Deselect() override {}
    void HighLight(float) override {}
    void Unlock() override {}
    void OnClickedInvoke() override {}

private:
    Engine::Event<const std::string&> _clicked;
};

class InitSelectItemTest : public Engine::Testing::EngineTest {
protected:
    LateCell& MakeCell(bool selected) {
        auto* go = GameObject::Create("Cell");
        // The cell is added before InitSelectItem, which looks for an IStoreItem in OnEnable and
        // starts no routine when it finds none.
        auto& cell = go->AddComponent<LateCell>();
        cell.selected = selected;
        go->AddComponent<Trosmel::InitSelectItem>();
        return cell;
    }
    static std::shared_ptr<const IItemSettings> Item() {
        return std::make_shared<Modules::Store::StoreItemSettings>();
    }
};

TEST_F(InitSelectItemTest, ASelectedCellSelectsItselfOnceItsItemArrives) {
    struct Case {
        const char* name;
        bool selected;
        int selects;
    };
    for (const Case& c : {Case{"selected", true, 1}, Case{"not selected", false, 0}}) {
        SCOPED_TRACE(c.name);
        LateCell& cell = MakeCell(c.selected);
        StepFrames(3);
        EXPECT_EQ(cell.selects, 0) << "no item yet: nothing to select";
        cell.SetSettings(Item());
        StepFrames(3);
        EXPECT_EQ(cell.selects, c.selects);
        // Had the polling gone on, this would raise the count of the unselected cell from 0 to 1
        // and that of the selected one from 1 to 2.
        cell.selected = true;
        StepFrames(3);
        EXPECT_EQ(cell.selects, c.selects) << "the check ends once the item is there";
    }
}

TEST_F(InitSelectItemTest, DisablingStopsTheCheckAndEnablingStartsItAgain) {
    LateCell& cell = MakeCell(true);
    cell.GetGameObject().SetActive(false);
    // The settings arrive while the object is inactive, so a routine that was still running would
    // call Select() within the next three frames.
    cell.SetSettings(Item());
    StepFrames(3);
    EXPECT_EQ(cell.selects, 0);
    cell.GetGameObject().SetActive(true);
    // The settings are already there, so the new routine has no arrival to wait for.
    StepFrames(2);
    EXPECT_EQ(cell.selects, 1);
}

}  // namespace
