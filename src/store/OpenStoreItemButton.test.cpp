#include "store/OpenStoreItemButton.h"

#include <gtest/gtest.h>

#include <set>

#include "core/saves/PrefsStore.h"
#include "core/saves/Saves.h"
#include "engine/core/Random.h"
#include "store/StoreTestScene.h"

namespace Modules::Store {
namespace {

using Modules::Saves::Saves;

class OpenStoreItemButtonTest : public StoreTestScene {
protected:
    // The highlights written to the trace since the last call: item ids and seconds.
    std::vector<std::pair<std::string, float>> Highlights() {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& line : Driver().TraceLines())
            if (line.value("kind", "") == "store" && line.value("event", "") == "highlight")
                out.emplace_back(line.value("item", ""), line.value("seconds", 0.0f));
        return out;
    }
    std::string Label() const { return _custom->_textStars ? _custom->_textStars->GetText() : ""; }
    void UseBase() {
        _custom->SetEnabled(false);
        _base->SetEnabled(true);
    }
};

// The cheapest-item button over page 0 (B 100, C 300 locked; A owned).
TEST_F(OpenStoreItemButtonTest, BuyingForATableOfBalances) {
    struct Case {
        int coins;
        bool interactable;
        const char* bought;  // "" for nothing
        int coinsAfter;
    };
    for (Case c : {Case{0, false, "", 0}, Case{99, false, "", 99}, Case{100, true, "B", 0},
                   Case{350, true, "B", 250}, Case{5000, true, "B", 4900}}) {
        SCOPED_TRACE(c.coins);
        Modules::Saves::PrefsStore::Write("BLocked", 1);
        Saves::SelectedStoreItem().SetValue("A");
        Saves::SoftCurrency().SetValue(c.coins);
        Build();
        auto* price = Engine::GameObject::Create("Price");
        _custom->_textStars = &price->AddComponent<Engine::Text>();
        Open();
        EXPECT_EQ(_custom->_textStars->GetText(), "100");  // the page's lowest locked price
        EXPECT_EQ(_custom->minPrice, 100);
        _custom->OnClick();
        EXPECT_EQ(_custom->IsRouletteRunning(), c.interactable);
        Driver().StepSeconds(3.0f);
        EXPECT_FALSE(_custom->IsRouletteRunning());
        EXPECT_EQ(Saves::SoftCurrency().Value(), c.coinsAfter);
        EXPECT_EQ(Saves::SelectedStoreItem().Value(), *c.bought ? c.bought : "A");
        EXPECT_EQ(Locked("B"), !*c.bought);
        EXPECT_TRUE(Locked("C"));
        Engine::Object::Destroy(_root);
        Driver().StepFrame();
    }
}

TEST_F(OpenStoreItemButtonTest, TheRouletteHighlightsEveryCandidateWithShorterPausesAndBuysWhatTheSeedPicks) {
    std::set<std::string> winners;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        for (const char* id : {"B", "C"}) Modules::Saves::PrefsStore::Write(std::string(id) + "Locked", 1);
        Saves::SoftCurrency().SetValue(1000);
        Build();
        UseBase();
        Open();
        Driver().ClearTrace();
        Engine::Random::Shared().InitState(seed);
        _base->OnClick();
        Driver().StepSeconds(0.3f);
        _base->OnClick();  // a roulette is running: ignored
        Driver().StepSeconds(2.0f);
        auto lit = Highlights();
        ASSERT_EQ(lit.size(), 2u);
        EXPECT_FLOAT_EQ(lit[0].second, 0.5f);
        EXPECT_FLOAT_EQ(lit[1].second, 0.4f);
        // The last one highlighted wins: paid exactly, owned and worn; the other stays locked.
        const std::string& winner = lit[1].first;
        winners.insert(winner);
        EXPECT_EQ(Saves::SoftCurrency().Value(), 1000 - (winner == "B" ? 100 : 300));
        EXPECT_EQ(Saves::SelectedStoreItem().Value(), winner);
        EXPECT_FALSE(Locked(winner));
        EXPECT_TRUE(Locked(winner == "B" ? "C" : "B"));
        Engine::Object::Destroy(_root);
        Driver().StepFrame();
    }
    EXPECT_EQ(winners, (std::set<std::string>{"B", "C"}));
}

TEST_F(OpenStoreItemButtonTest, ARouletteThatCanNoLongerPayOrIsClosedBuysNothing) {
    Saves::SoftCurrency().SetValue(100);
    Build();
    Open();
    // The coins drop below the price while the roulette runs: it lands on nothing.
    _custom->OnClick();
    Driver().StepSeconds(0.2f);
    Saves::SoftCurrency().SetValue(60);
    Driver().StepSeconds(2.0f);
    EXPECT_EQ(Saves::SoftCurrency().Value(), 60);
    EXPECT_TRUE(Locked("B"));

    // Closing the store stops a running roulette before it lands; the next opening starts idle.
    Saves::SoftCurrency().SetValue(100);
    _custom->OnClick();
    Driver().StepSeconds(0.2f);
    Close();
    Driver().StepSeconds(2.0f);
    EXPECT_EQ(Saves::SoftCurrency().Value(), 100);
    EXPECT_TRUE(Locked("B"));
    Open();
    EXPECT_FALSE(_custom->IsRouletteRunning());
    _custom->OnClick();
    Driver().StepSeconds(2.0f);
    EXPECT_EQ(Saves::SoftCurrency().Value(), 0);
    EXPECT_FALSE(Locked("B"));
}

TEST_F(OpenStoreItemButtonTest, ThePriceShownIgnoresItemsNotForSaleAndAPageWithNothingLockedHidesTheButton) {
    Saves::SoftCurrency().SetValue(100);
    Build();
    auto* price = Engine::GameObject::Create("Price");
    _custom->_textStars = &price->AddComponent<Engine::Text>();
    auto* basePrice = Engine::GameObject::Create("BasePrice");
    _base->_textStars = &basePrice->AddComponent<Engine::Text>();
    Open();
    // Page 1: D 200 and E 50, which is not for sale.
    _snap->MoveToIndex(1);
    _custom->UpdateInfo();
    EXPECT_EQ(_custom->_textStars->GetText(), "200");
    EXPECT_TRUE(_custom->CandidateItems().empty());
    // The base variant shows the page's first locked item, here on page 0: B.
    _snap->MoveToIndex(0);
    _base->UpdateInfo();
    EXPECT_EQ(_base->_textStars->GetText(), "100");
    // Everything of page 0 owned: the button hides itself.
    for (const char* id : {"B", "C"}) Modules::Saves::PrefsStore::Write(std::string(id) + "Locked", 0);
    _custom->UpdateInfo();
    EXPECT_FALSE(_custom->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Modules::Store
