/*
 * Expands the saved-value table into one lazily built set of wrappers and decodes the texts some
 * of them hold. An accessor goes through Data(), whose first call builds the whole set from the
 * store; ResetCache drops it. The decoders read cached values, so a changed text takes effect at
 * the next call, and texts they do not know give a fixed fallback.
 */
#include "core/saves/Saves.h"

#include <charconv>
#include <memory>
#include <vector>

#include "core/saves/DateTimeConverter.h"
#include "engine/core/Clock.h"

namespace Modules::Saves {

// One member per table row, built from the key and the row's remaining values; members are
// constructed in declaration order, which makes table order the creation order.
struct Saves::Values {
#define JOLVO_SAVED_VALUE_MEMBER(Type, Name, Key, ...) Type Name{Key, __VA_ARGS__};
    JOLVO_SAVED_VALUES(JOLVO_SAVED_VALUE_MEMBER)
#undef JOLVO_SAVED_VALUE_MEMBER
};

namespace {

// A checked decimal integer: digits with an optional sign, no overflow.
bool ParseInt(const std::string& text, int& out) {
    // from_chars takes a minus but no plus, so a plus is skipped by hand and a second sign after
    // it is refused ("+-5", "++5"). The whole text must be consumed: "4.0" fails, though out may
    // already hold 4, so callers use out only on true.
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+') ++begin;
    if (begin == end || *begin == '+' || (*begin == '-' && begin != text.data())) return false;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

// The key's presence is the mark, not its value.
bool FirstTime(const std::string& key) {
    if (PrefsStore::HasKey(key)) return false;
    PrefsStore::Write(key, 1);
    return true;
}
}  // namespace

std::unique_ptr<Saves::Values>& Saves::Holder() {
    static std::unique_ptr<Values> holder;
    return holder;
}

Saves::Values& Saves::Data() {
    auto& h = Holder();
    // The holder stays empty until the whole set is built, so a wrapper's constructor must not
    // call a Saves accessor.
    if (!h) h.reset(new Values());
    return *h;
}

// References taken from the accessors dangle after this; fetch them again.
void Saves::ResetCache() {
    Holder().reset();
}

#define JOLVO_SAVED_VALUE_ACCESSOR(Type, Name, Key, ...) \
    Type& Saves::Name() {                                \
        return Data().Name;                              \
    }
JOLVO_SAVED_VALUES(JOLVO_SAVED_VALUE_ACCESSOR)
#undef JOLVO_SAVED_VALUE_ACCESSOR

bool Saves::IsFirstApplicationStart() {
    return FirstTime("FirstApplicationStart");
}
bool Saves::IsFirstVibrationInit() {
    return FirstTime("FirstVibrationInit");
}

bool Saves::IsBuildingAds() {
    return ValueBildAds().Value() == "no_money_ads";
}

int Saves::GetNumberValueBossEnd() {
    const std::string v = ValueBossEnd().Value();
    if (v == "new_blue") return 1;
    if (v == "new_violet") return 2;
    return 0;
}

bool Saves::IsAnimationOldValue() {
    return ValueAnimation().Value() == "old";
}

int Saves::GetNumberInterstitialLevel() {
    const std::string v = InterstitialAdsPlacementLevel().Value();
    if (v == "int_after_lvl_1") return 1;
    if (v == "int_after_lvl_2") return 2;
    if (v == "int_after_lvl_3") return 3;
    if (v == "int_after_lvl_4") return 4;
    return 3;
}

int Saves::GetPeriodShowBoss() {
    const std::string v = PeriodShowBoss().Value();
    if (v == "period_2") return 2;
    if (v == "period_3") return 3;
    if (v == "period_4") return 4;
    if (v == "period_5") return 5;
    return 3;
}

bool Saves::IsAutoGenerateCheck() {
    // Any text but the exact off word turns it on, the empty text included.
    return ValueAutoGenerate().Value() != "generator_off";
}

bool Saves::IsInterstitialAdsPlacementBeforeWin() {
    const std::string v = InterstitialAdsPlacementBeforeWin().Value();
    return v == "int_before_win" || v == "before_win";
}

bool Saves::IsInterstitialAdsPlacementBossFreeWin() {
    return InterstitialAdsPlacementBossFreeWin().Value() == "boss_win_free";
}

// In each row the level count times its step reaches at least 100: 6 * 17 = 102, 5 * 20 = 100. The
// last row mixes two of them.
Engine::Vector4 Saves::GetPeriodGift() {
    const std::string v = PeriodGift().Value();
    if (v == "gift_period_6") return Engine::Vector4(6, 6, 17, 17);
    if (v == "gift_period_5") return Engine::Vector4(5, 5, 20, 20);
    if (v == "gift_period_4") return Engine::Vector4(4, 4, 25, 25);
    if (v == "gift_period_3") return Engine::Vector4(3, 3, 34, 34);
    return Engine::Vector4(5, 6, 20, 17);
}

int Saves::GetMetaLevel(bool& isOldConfig) {
    const std::string v = ValueMetaLevel().Value();
    if (v == "level_d") {
        isOldConfig = true;
        return 6;
    }
    isOldConfig = false;
    // Digits are joined wherever they stand, so "lev1el_2" reads as 12 and gives 11. No digits or
    // an overflow gives 6, still with isOldConfig false.
    std::string digits;
    for (char c : v)
        if (c >= '0' && c <= '9') digits += c;
    int value = 0;
    if (!ParseInt(digits, value)) return 6;
    return value - 1;
}

bool Saves::IsFinishUpgradeAllowed(int& firstLevel, int& showNextUpgradeLevelsCount) {
    const std::string v = ValueFinishUpgradeConfig().Value();
    if (v == "boost_off") return false;
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = v.find('_', start);
        parts.push_back(v.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // The last two parts count, whatever precedes them: "a_b_3_2" gives 3 and 2, while "x_3" fails
    // on "x".
    if (parts.size() < 2) return false;
    // Parsed into locals so that a failure in the second number leaves the caller's outputs alone.
    int first = 0, count = 0;
    if (!ParseInt(parts[parts.size() - 2], first) || !ParseInt(parts.back(), count)) return false;
    firstLevel = first;
    showNextUpgradeLevelsCount = count;
    return true;
}

int Saves::GetNumberLevelRateUs() {
    int value = 0;
    return ParseInt(ValueRateUs().Value(), value) ? value : 3;
}

bool Saves::TryParseInt(const std::string& text, int& out) {
    return ParseInt(text, out);
}

void Saves::AddWatchedInterstitial() {
    auto recorded = DateTimeConverter::StringToDate(_interstitialRecordedDay().Value());
    if (recorded) {
        // A recorded moment in the future (the clock was moved back) starts a new window.
        double seconds = Engine::Clock::Now().SecondsSince(*recorded);
        if (seconds >= 0.0 && seconds <= 24.0 * 3600.0) {
            // The recorded moment is not moved, so the window runs from its first interstitial.
            _interstitialsShownToday().Add(1);
            return;
        }
    }
    _interstitialRecordedDay().SetValue(DateTimeConverter::DateToString(Engine::Clock::Now()));
    _interstitialsShownToday().SetValue(1);
}

}  // namespace Modules::Saves
