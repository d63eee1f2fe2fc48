/*
 * Checks the saved values against the preference store, from defaults on a first start to a
 * hand-edited file. The tests count on starting with no stored keys. ResetCache plays the restart:
 * the next accessor rebuilds the wrappers from what was written, so a value read afterwards has
 * made the round trip. The table macro generates the per-value checks, and the decoder tests set a
 * text through its wrapper before calling the decoder.
 */
#include "core/saves/Saves.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/saves/DateTimeConverter.h"
#include "core/saves/SavesTestStore.h"
#include "engine/core/Clock.h"
#include "engine/testing/LogCapture.h"

using namespace Modules::Saves;

namespace {
class SavesTest : public SavesTestStore {};

// A value other than `v` of the same type.
int Changed(int v) {
    // The result must stay inside the value's range, or the setter would clamp it and the
    // read-back would differ: LevelComplete goes from 0 to 7.
    return v + 7;
}
bool Changed(bool v) {
    return !v;
}
float Changed(float v) {
    // A half is exact in binary, so the value can be compared with plain equality after the round
    // trip.
    return v + 0.5f;
}
std::string Changed(const std::string& v) {
    return v + "x";
}

// The value when missing: the first of a row's values.
template <class T, class... Bounds>
T First(T value, Bounds...) {
    // The pack swallows a row's optional range: (0, 0, LEVEL_MAX) gives 0.
    return value;
}

template <class Wrapper, class Default>
void ExpectFirstStart(Wrapper& wrapper, const char* name, const char* key, Default fallback) {
    using T = decltype(wrapper.Value());
    EXPECT_EQ(wrapper.Key(), key) << name;
    // T(fallback) turns the table's text literal into a std::string, so texts are compared by
    // content.
    EXPECT_EQ(wrapper.Value(), T(fallback)) << name;
    // Non-zero numbers, true flags and every text are written back at creation.
    const bool written = std::is_same_v<T, std::string> || wrapper.Value() != T{};
    // The base constructor starts numbers and flags from a cache of zero, so a zero default counts
    // as no change and leaves no key: SoftCurrency (0) has none, SoundSetting (1) has one. Texts
    // start from an empty cache and are written even when empty.
    EXPECT_EQ(PrefsStore::HasKey(key), written) << key;
    if (written) {
        // T{} also selects the Read overload that matches the wrapper's type.
        EXPECT_EQ(PrefsStore::Read(key, T{}), wrapper.Value()) << key;
    }
}
}  // namespace

TEST_F(SavesTest, EveryKeyHasItsDefaultAndTypeAfterFirstStartAndKeepsItsOwnValue) {
    std::set<std::string> keys;
// The set's insert reports false for a key it already holds, which exposes two rows sharing one
// stored name.
#define FIRST_START(Type, Name, Key, ...)                            \
    ExpectFirstStart(Saves::Name(), #Name, Key, First(__VA_ARGS__)); \
    EXPECT_TRUE(keys.insert(Key).second) << "two values share the key " << Key;
    JOLVO_SAVED_VALUES(FIRST_START)
#undef FIRST_START

    // Every value is stored under its own key with its own type.
#define CHANGE(Type, Name, Key, ...) Saves::Name().SetValue(Changed(Saves::Name().Value()));
    JOLVO_SAVED_VALUES(CHANGE)
#undef CHANGE
    Saves::ResetCache();
// The expected value is computed from the table, not from the wrapper, so two rows overwriting
// each other would show. The cast matters for texts: a bare literal passed to Changed would
// convert to bool and pick the wrong overload.
#define READ_BACK(Type, Name, Key, ...) \
    EXPECT_EQ(Saves::Name().Value(), Changed(decltype(Saves::Name().Value())(First(__VA_ARGS__)))) << #Name;
    JOLVO_SAVED_VALUES(READ_BACK)
#undef READ_BACK

    // Stored names that differ from their property, as files on players' phones hold them.
    EXPECT_EQ(Saves::LevelComplete().Key(), "Level");
    EXPECT_EQ(Saves::LevelUpgradePushForce().Key(), "LevelUpgradeHumans");
    EXPECT_EQ(Saves::LevelUpgradeWalls().Key(), "LevelUpgradeWells");
    EXPECT_EQ(Saves::ChestPremiumItemOpened().Key(), "ChestPremiumItemOpenedKeys");
    EXPECT_EQ(Saves::_interstitialsShownToday().Key(), "InterstitialsShownToday");
}

TEST_F(SavesTest, WrappersWriteOnlyRealChangesAndFlushAtOnce) {
    std::vector<int> seen;
    auto s = Saves::SoftCurrency().OnChanged.Subscribe([&](int v) { seen.push_back(v); });
    // Taken after the first accessor call above, because creating the wrappers flushes the
    // non-zero defaults and texts.
    int flushes = FlushCount();
    // Both calls end at the cached 0, so the setter returns before writing, flushing or raising.
    Saves::SoftCurrency().SetValue(0);
    Saves::SoftCurrency().Add(0);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(FlushCount(), flushes);
    Saves::SoftCurrency().Add(250);
    EXPECT_EQ(seen, (std::vector<int>{250}));
    EXPECT_EQ(FlushCount(), flushes + 1);
    EXPECT_EQ(PrefsStore::Read("SoftCurrency", 0), 250);
}

TEST_F(SavesTest, StoredFlagAndTextsRoundTrip) {
    // The int overload puts a 5 under a flag's key. It reads as true, which differs from the
    // flag's starting false, so creation writes it back in its normal form.
    PrefsStore::Write("ValueEasierLevels", 5);
    PrefsStore::Write("SelectedStoreItem", std::string("Skin_3"));
    Saves::ResetCache();
    EXPECT_TRUE(Saves::EasierLevels().Value());
    EXPECT_EQ(PrefsStore::Read("ValueEasierLevels", 0), 1);  // written back as 1
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Skin_3");
    PrefsString fresh("SomeNewText");
    EXPECT_TRUE(PrefsStore::HasKey("SomeNewText"));  // a missing text is written, empty included
    // The fallback "x" tells a stored empty text from a missing key.
    EXPECT_EQ(PrefsStore::Read("SomeNewText", std::string("x")), "");
}

TEST_F(SavesTest, FirstTimeKeysAndStoreItemLocks) {
    EXPECT_TRUE(Saves::IsFirstApplicationStart());
    EXPECT_FALSE(Saves::IsFirstApplicationStart());
    EXPECT_TRUE(Saves::IsFirstVibrationInit());
    EXPECT_FALSE(Saves::IsFirstVibrationInit());

    // Having its own Weight() sends this type down the first branch of IsWeightItem; no ItemWeight
    // function is needed.
    struct Item {
        std::string id;
        bool locked;
        int weight;
        const std::string& Id() const { return id; }
        bool IsLocked() const { return locked; }
        int Weight() const { return weight; }
    };
    auto prefs = Saves::StoreItem(Item{"Skin_1", false, 30});
    EXPECT_FALSE(prefs.IsLocked());
    // An item first seen unlocked holds 1 under its own id.
    EXPECT_EQ(PrefsStore::Read("Skin_1", 0), 1);
    // Later settings say locked: the stored state stays.
    EXPECT_FALSE(Saves::StoreItem(Item{"Skin_1", true, 30}).IsLocked());
    EXPECT_TRUE(Saves::StoreItem(Item{"Skin_2", true, 30}).IsLocked());
    prefs.SetIsLocked(true);
    EXPECT_TRUE(prefs.IsLocked());
    // The boundary from both sides: weight 30 passes a roll of 30, weight 31 does not.
    EXPECT_TRUE(Saves::IsWeightItem(Item{"a", true, 30}, 30));
    EXPECT_FALSE(Saves::IsWeightItem(Item{"a", true, 31}, 30));
}

TEST_F(SavesTest, TextDecoders) {
    struct Case {
        // A pointer to the accessor rather than a reference to the wrapper, so building the table
        // creates no wrappers and the lookup happens when a case runs.
        PrefsString& (*wrapper)();
        const char* text;
        std::function<int()> decode;
        int expected;
    };
    // Flags are cast to int to share one result type. The comparison is exact, case included:
    // "Period_4" is unknown and falls back to 3. The empty text turns auto-generation on, since it
    // is not the off word.
    const Case cases[] = {
        {&Saves::PeriodShowBoss, "period_4", [] { return Saves::GetPeriodShowBoss(); }, 4},
        {&Saves::PeriodShowBoss, "Period_4", [] { return Saves::GetPeriodShowBoss(); }, 3},
        {&Saves::PeriodShowBoss, "period_5", [] { return Saves::GetPeriodShowBoss(); }, 5},
        {&Saves::ValueBossEnd, "new_violet", [] { return Saves::GetNumberValueBossEnd(); }, 2},
        {&Saves::ValueBossEnd, "other", [] { return Saves::GetNumberValueBossEnd(); }, 0},
        {&Saves::InterstitialAdsPlacementLevel, "int_after_lvl_1",
         [] { return Saves::GetNumberInterstitialLevel(); }, 1},
        {&Saves::InterstitialAdsPlacementLevel, "", [] { return Saves::GetNumberInterstitialLevel(); }, 3},
        {&Saves::ValueAutoGenerate, "", [] { return int(Saves::IsAutoGenerateCheck()); }, 1},
        {&Saves::ValueAutoGenerate, "generator_off", [] { return int(Saves::IsAutoGenerateCheck()); }, 0},
        {&Saves::ValueBildAds, "no_money_off", [] { return int(Saves::IsBuildingAds()); }, 0},
        {&Saves::ValueAnimation, "new", [] { return int(Saves::IsAnimationOldValue()); }, 0},
        {&Saves::InterstitialAdsPlacementBeforeWin, "before_win",
         [] { return int(Saves::IsInterstitialAdsPlacementBeforeWin()); }, 1},
        {&Saves::InterstitialAdsPlacementBossFreeWin, "boss_win_ads",
         [] { return int(Saves::IsInterstitialAdsPlacementBossFreeWin()); }, 0},
    };
    for (const auto& c : cases) {
        c.wrapper().SetValue(c.text);
        EXPECT_EQ(c.decode(), c.expected) << c.text;
    }
}

TEST_F(SavesTest, RateUsLevelIsACheckedDecimalInteger) {
    EXPECT_EQ(Saves::GetNumberLevelRateUs(), 3);  // the default text "3"
    // The smallest int is written with LL because 2147483648 does not fit an int before the minus
    // is applied; the constant itself fits, so the braces accept it. No valid text here expects 3,
    // so a parsed result cannot be mistaken for the fallback. The limits are tested on both sides:
    // 2147483647 parses, 2147483648 overflows and gives 3.
    struct Case {
        const char* text;
        int expected;
    } cases[] = {{"7", 7},
                 {"12", 12},
                 {"+5", 5},
                 {"-2", -2},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483648LL},
                 {"2147483648", 3},
                 {"99999999999", 3},
                 {"often", 3},
                 {"", 3},
                 {" 4", 3},
                 {"4 ", 3},
                 {"4.0", 3},
                 {"+-5", 3},
                 {"++5", 3},
                 {"-", 3},
                 {"+", 3},
                 {"0x10", 3}};
    for (auto c : cases) {
        Saves::ValueRateUs().SetValue(c.text);
        EXPECT_EQ(Saves::GetNumberLevelRateUs(), c.expected) << "'" << c.text << "'";
    }
}

TEST_F(SavesTest, GiftMetaLevelAndFinishUpgradeDecoders) {
    struct Gift {
        const char* text;
        Engine::Vector4 expected;
    };
    // The default text and an unknown one share the mixed row: 5 levels at step 20 first, then a
    // period of 6 at step 17.
    for (const Gift& g : {Gift{"gift_period_6", {6, 6, 17, 17}}, Gift{"gift_period_3", {3, 3, 34, 34}},
                          Gift{"gift_period_d", {5, 6, 20, 17}}, Gift{"gift_period_9", {5, 6, 20, 17}}}) {
        Saves::PeriodGift().SetValue(g.text);
        EXPECT_EQ(Saves::GetPeriodGift(), g.expected) << g.text;
    }
    struct Meta {
        const char* text;
        int expected;
        bool old;
    };
    // "level_12" gives 12 - 1 = 11. A text without digits and an overflowing one both give 6, yet
    // unlike "level_d" they do not report the old configuration.
    for (const Meta& m : {Meta{"level_d", 6, true}, Meta{"level_12", 11, false}, Meta{"lev1el_2", 11, false},
                          Meta{"no digits", 6, false}, Meta{"level_99999999999", 6, false}}) {
        Saves::ValueMetaLevel().SetValue(m.text);
        // Starts as the opposite of what is expected, so a decoder that forgot to write the flag
        // would fail.
        bool old = !m.old;
        EXPECT_EQ(Saves::GetMetaLevel(old), m.expected) << m.text;
        EXPECT_EQ(old, m.old) << m.text;
    }
    struct Finish {
        const char* text;
        bool allowed;
        int first, count;
    };
    // "boost" has a single part, and "x_3" has two but the first is no number. In the last row 5
    // parses and the second number overflows, so neither output may change.
    for (const Finish& f : {Finish{"boost_off", false, -1, -1}, Finish{"boost", false, -1, -1},
                            Finish{"x_3", false, -1, -1}, Finish{"boost_5_3", true, 5, 3},
                            Finish{"a_b_3_2", true, 3, 2}, Finish{"boost_5_99999999999", false, -1, -1}}) {
        Saves::ValueFinishUpgradeConfig().SetValue(f.text);
        // No accepted row expects -1, so finding it afterwards shows that the output was left
        // untouched.
        int first = -1, count = -1;
        EXPECT_EQ(Saves::IsFinishUpgradeAllowed(first, count), f.allowed) << f.text;
        EXPECT_EQ(first, f.first) << f.text;
        EXPECT_EQ(count, f.count) << f.text;
    }
}

TEST_F(SavesTest, WatchedInterstitialsCountInA24HourWindow) {
    Saves::AddWatchedInterstitial();  // nothing recorded: a new window
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 1);
    // The clock moves from the first count on: 23 hours here, then 24 in all, both inside the
    // window.
    Clock().Advance(23 * 3600);
    Saves::AddWatchedInterstitial();
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 2);
    Clock().Advance(3600);  // exactly 24 hours counts as inside
    Saves::AddWatchedInterstitial();
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 3);
    // Now 86520 seconds after the window began, beyond 86400, though just 120 after the latest
    // count: the window is measured from its start, so the count restarts at 1.
    Clock().Advance(120);
    Saves::AddWatchedInterstitial();
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 1);
    // A recorded moment in the future (clock moved back) starts a new window.
    Saves::_interstitialRecordedDay().SetValue(
        DateTimeConverter::DateToString(Engine::Clock::Now().AddDays(3)));
    // With 7 as the old count, continuing the window would give 8, so a 1 proves the restart.
    Saves::_interstitialsShownToday().SetValue(7);
    Saves::AddWatchedInterstitial();
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 1);
    // A text that is no date leaves nothing recorded, the same path as the first call.
    Saves::_interstitialRecordedDay().SetValue("garbage");
    Saves::_interstitialsShownToday().SetValue(7);
    Saves::AddWatchedInterstitial();
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 1);
}

TEST_F(SavesTest, AnEditedPreferenceFileNeverWrapsOrHoldsNaN) {
    // The file as a player may leave it: the largest integers and a NaN.
    Engine::PlayerPrefs::Abandon();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the wrappers read it.
    std::ofstream(std::filesystem::path(DataDir()) / Engine::PlayerPrefs::FILE_NAME)
        << R"({"Level": {"type": "int", "value": 2147483647},
              "SoftCurrency": {"type": "int", "value": 2147483647},
              "HardCurrency": {"type": "int", "value": -2147483648},
              "GiftProgress": {"type": "float", "value": "NaN"}})";
    // Must exist before the first accessor call below, because the stored values are checked and
    // logged while the wrappers are created.
    Engine::Testing::LogCapture log;
    Saves::ResetCache();
    EXPECT_EQ(Saves::LevelComplete().Value(), LEVEL_MAX);
    EXPECT_EQ(PrefsStore::Read("Level", 0), LEVEL_MAX);  // written back in range
    EXPECT_FLOAT_EQ(Saves::GiftProgress().Value(), 0.0f);
    EXPECT_EQ(Saves::SoftCurrency().Value(), INT_MAX);
    int logged = 0;
    for (const auto& line : log.Lines())
        logged += line.text.find("'Level'") != std::string::npos ||
                  line.text.find("'GiftProgress'") != std::string::npos;
    // One line for each of the two keys: the level is clamped and the NaN replaced.
    EXPECT_EQ(logged, 2);

    struct Case {
        PrefsInt& (*wrapper)();
        int add;
        int expected;
    } cases[] = {
        {&Saves::SoftCurrency, 1, INT_MAX},      {&Saves::SoftCurrency, INT_MAX, INT_MAX},
        {&Saves::SoftCurrency, -5, INT_MAX - 5}, {&Saves::HardCurrency, -1, INT_MIN},
        {&Saves::HardCurrency, INT_MAX, -1},     {&Saves::LevelComplete, 1, LEVEL_MAX},
        {&Saves::LevelComplete, INT_MIN, 0},
    };
    // The cases run in order and build on each other. SoftCurrency stays at INT_MAX twice, then
    // drops by 5; HardCurrency stays at INT_MIN, and adding INT_MAX gives -1. LevelComplete plus
    // INT_MIN is -2047483648, which fits an int and is then clamped to 0.
    for (const Case& c : cases) {
        c.wrapper().Add(c.add);
        EXPECT_EQ(c.wrapper().Value(), c.expected) << c.wrapper().Key() << " + " << c.add;
    }
    Saves::LevelComplete().SetValue(-3);
    EXPECT_EQ(Saves::LevelComplete().Value(), 0);
    // A non-finite float is refused: the bar keeps its value.
    Saves::GiftProgress().SetValue(40.0f);
    // NaN is refused directly, and adding infinity to 40 gives infinity, which is refused in the
    // same setter.
    Saves::GiftProgress().SetValue(std::numeric_limits<float>::quiet_NaN());
    Saves::GiftProgress().Add(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(Saves::GiftProgress().Value(), 40.0f);
}
