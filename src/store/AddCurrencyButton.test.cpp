/*
 * Checks the two coin-related store buttons against the test save store, with no ad gate present.
 * Each test builds its button by hand, enables it, clicks it once and compares the label, the
 * coins and the side effects.
 */
#include "store/AddCurrencyButton.h"

#include <gtest/gtest.h>

#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "engine/testing/LogCapture.h"
#include "store/StoreEvents.h"
#include "store/WatchVideoForStarsButton.h"

namespace Modules::Store {
namespace {

using Modules::Saves::Saves;
using CoinButtonsTest = Modules::Saves::SavesTestStore;

// Without an ad gate no video can pay; with the developer switch the coins come at once.
TEST_F(CoinButtonsTest, TheCoinButtonGrantsAtOnceOnlyWithTheDeveloperSwitch) {
    struct Case {
        int force;
        int coinsAfter;
        int shown, completed;
    };
    // Unforced, the click only announces the request and the balance stays 10. Forced, it returns
    // before that announcement and pays 10 + 300 = 310.
    for (Case c : {Case{0, 10, 1, 0}, Case{1, 310, 0, 1}}) {
        SCOPED_TRACE(c.force);
        Saves::SoftCurrency().SetValue(10);
        Saves::ForceRewardedAds().SetValue(c.force);
        // Declared inside the loop so that each case counts from zero.
        int shown = 0, completed = 0;
        auto s1 = StoreEvents::OnShowRewarded.Subscribe([&] { ++shown; });
        auto s2 = StoreEvents::OnRewardedComplete.Subscribe([&] { ++completed; });
        auto* go = Engine::GameObject::Create("AddCoins");
        // Inactive while the fields are filled in, because OnEnable writes the label from them and
        // must run after they are set.
        go->SetActive(false);
        auto& button = go->AddComponent<Modules::UI::AddCurrencyButton>();
        button._softCurrencyAmount = 300;
        button._getLocalized = Engine::LocalizedString("+{0}");
        button._text =
            &Engine::GameObject::CreateChild("Label", go->GetTransform())->AddComponent<Engine::Text>();
        go->SetActive(true);
        EXPECT_EQ(button._text->GetText(), "+300");
        button.OnClicked();
        EXPECT_EQ(Saves::SoftCurrency().Value(), c.coinsAfter);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(completed, c.completed);
        // Removes this case's button before the next case creates its own.
        Engine::Object::DestroyImmediate(go);
    }
}

TEST_F(CoinButtonsTest, TheVideoForStarsButtonShowsItsAmountAndItsClickOnlyLogs) {
    // Capturing starts before the setup, so the single warning expected below also means that
    // creating and enabling the button logged none.
    Engine::Testing::LogCapture log;
    Saves::SoftCurrency().SetValue(10);
    auto* go = Engine::GameObject::Create("Stars");
    go->SetActive(false);
    auto& button = go->AddComponent<WatchVideoForStarsButton>();
    button._softCurrencyAmount = 50;
    button._text =
        &Engine::GameObject::CreateChild("Label", go->GetTransform())->AddComponent<Engine::Text>();
    go->SetActive(true);
    EXPECT_EQ(button._text->GetText(), "+50");
    button.OnClicked();
    EXPECT_EQ(Saves::SoftCurrency().Value(), 10);
    EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace Modules::Store
