/*
 * Checks the shortening of amounts, the labels' link to the saved values and the restoring of the
 * icon's scale. Each counter is made inside a construction bracket and then driven through the
 * shared Saves values, whose changes reach the labels at once, without a frame. The order of steps
 * matters: the hammers label first writes at creation, while coins and dollars wait for StepFrame.
 */
#include "core/ui/CurrencyCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "core/ui/CoinsCounter.h"
#include "core/ui/DollatsCounter.h"
#include "core/ui/HammersCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

using Modules::Saves::Saves;

namespace {

class Counters : public Modules::Saves::SavesTestStore {
protected:
    // Builds a counter with its label on the same object. The text is set before EndConstruction,
    // because HammersCounter writes to it in Awake and would otherwise skip its first value.
    template <class T>
    T& Make(const char* name) {
        Engine::Runtime::BeginConstruction();  // as a scene builder makes it
        auto* go = Engine::GameObject::Create(name);
        auto& counter = go->AddComponent<T>();
        counter.text = &go->AddComponent<Engine::Text>();
        Engine::Runtime::EndConstruction();
        return counter;
    }
};

// Calls FormatMoney directly, so no label threshold applies. For 12345 the divisor is 1000 and the
// unit 10: 1234 remainder 5 rounds up to 1235, giving "12.35k". For 1004999 the remainder 4999 is
// below half of 10000, so 100 hundredths remain and the decimals are dropped.
TEST_F(Counters, FormatMoneyAbbreviatesWithTwoDecimalsHalfAwayFromZero) {
    auto& counter = Make<CoinsCounter>("Coins");
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {-5000, "-5000"},  // no division below 1000
        {1000, "1k"},
        {1500, "1.5k"},
        {12345, "12.35k"},
        {99999, "100k"},  // 99.999 rounds up
        {100000, "100k"},
        {1234567, "1.23m"},
        {1005000, "1.01m"},  // the half rounds away from zero
        {1004999, "1m"},
        {2000000000, "2b"},
        {int64_t(std::numeric_limits<int>::max()), "2.15b"},
        {1000000000000000, "1q"},
        {std::numeric_limits<int64_t>::max(), "9223.37q"},  // at most five divisions
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(counter.FormatMoney(value), text) << value;
}

TEST_F(Counters, LabelsFollowTheirSavedValueFromTheirThreshold) {
    Saves::SoftCurrency().SetValue(99999);
    auto& coins = Make<CoinsCounter>("Coins");
    // Setting the switch after Make is early enough here, since CoinsCounter first writes in
    // Start.
    coins._useFormatting = true;
    auto& plainCoins = Make<CoinsCounter>("PlainCoins");
    Saves::HardCurrency().SetValue(9999);
    auto& hammers = Make<HammersCounter>("Hammers");  // writes when created, before its switch is set
    EXPECT_EQ(hammers.text->GetText(), "9999");
    hammers._isHammerFormat = true;
    auto& dollars = Make<DollatsCounter>("Dollars");
    EXPECT_EQ(coins.text->GetText(), "");  // coins and dollars from their first frame
    StepFrame();
    // 99999 is one below the threshold and stays in plain digits, although FormatMoney would round
    // it to "100k".
    EXPECT_EQ(coins.text->GetText(), "99999");
    EXPECT_EQ(dollars.text->GetText(), "300");  // the default

    Saves::SoftCurrency().SetValue(100000);
    EXPECT_EQ(coins.text->GetText(), "100k");
    Saves::SoftCurrency().SetValue(1234567);
    EXPECT_EQ(coins.text->GetText(), "1.23m");
    // The same value reaches both coin labels; this one keeps its switch off and so shows all
    // digits, however large the value.
    EXPECT_EQ(plainCoins.text->GetText(), "1234567");
    Saves::HardCurrency().SetValue(12345);
    EXPECT_EQ(hammers.text->GetText(), "12.35k");
    Saves::DollarCurrency().SetValue(100000);
    EXPECT_EQ(dollars.text->GetText(), "100k");

    // OnDestroy ends the subscription. The writer captures the counter's address, so a call after
    // this point would use a dead object.
    Engine::Object::DestroyImmediate(&coins.GetGameObject());
    Saves::SoftCurrency().SetValue(5);  // no call reaches a destroyed counter
    EXPECT_EQ(plainCoins.text->GetText(), "5");
}

TEST_F(Counters, TheIconGetsItsScaleBackWhenTheCounterIsEnabledOrDisabled) {
    auto& coins = Make<CoinsCounter>("Coins");
    auto* icon = Engine::GameObject::CreateChild("Icon", coins.GetTransform());
    coins._coinPosition = &icon->GetTransform();
    // Follow has not run yet, so this call must leave the icon as it is.
    coins.ToDefaultLocalScale();  // nothing remembered yet
    // This scale is set before the first frame, so Start remembers 2 and not the icon's initial
    // scale.
    icon->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    StepFrame();
    EXPECT_EQ(coins.CoinPosition(), &icon->GetTransform());
    icon->GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});  // a reward effect's pulse
    coins.GetGameObject().SetActive(false);
    EXPECT_EQ(icon->GetTransform().LocalScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    icon->GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    // The icon was enlarged again while the counter was inactive, so this checks OnEnable
    // separately from OnDisable.
    coins.GetGameObject().SetActive(true);
    EXPECT_EQ(icon->GetTransform().LocalScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
}

}  // namespace
