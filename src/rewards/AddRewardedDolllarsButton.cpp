/*
 * Shows one amount on all its labels, shortened when large, and pays that same amount on a click:
 * at once when rewarded ads are forced, otherwise from the video's callback. Paying hides the
 * button.
 */
#include "rewards/AddRewardedDolllarsButton.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/saves/Saves.h"
#include "engine/scene/GameObject.h"
#include "services/AdvertisingAdapter.h"

using Modules::Saves::Saves;

namespace {
const std::array<const char*, 6> names = {"", "k", "m", "b", "t", "q"};
}  // namespace

std::string AddRewardedDolllarsButton::FormatMoney(double v) {
    size_t i = 0;
    // Each division by 1000 moves one suffix on: 1234567 becomes 1.234567 after two and is written
    // 1.23m. At the last suffix the division stops, so 5e18 gives 5000q.
    while (i + 1 < names.size() && v >= 1000.0) {
        v /= 1000.0;
        ++i;
    }
    if (v == 0.0) return "0";
    // "#.##": at most two decimals, rounded, no trailing zeros.
    std::string text = fmt::format("{:.2f}", std::round(v * 100.0) / 100.0);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // Whole numbers lose their point too: 2000 goes from 2.00 to 2. and ends as 2k, while 1500
    // stops at 1.5k.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + names[i];
}

void AddRewardedDolllarsButton::SetRewardedHammersForButton(int amount) {
    _rewardedHammersForButton = amount;
    const std::string text =
        amount <= MAX_PLAIN_AMOUNT ? std::to_string(amount) : FormatMoney(double(amount));
    for (auto& label : _buttonText)
        if (label) label->SetText(text);
}

void AddRewardedDolllarsButton::OnClick() {
    if (Saves::ForceRewardedAds().Value() != 0) {
        AddDollars();
        return;
    }
    auto* ads = AdvertisingAdapter::Instance();
    if (!ads) return;  // no ad gate: no video
    Engine::Ref<AddRewardedDolllarsButton> self(this);
    ads->ShowRewardedVideo(
        [self] {
            if (self) self->AddDollars();
        },
        PLACEMENT);
}

void AddRewardedDolllarsButton::AddDollars() {
    // A set OnPayout takes over the payment, and the saved currencies are then not touched here.
    if (OnPayout) {
        OnPayout(_rewardedHammersForButton);
    } else {
        Saves::DollarCurrency().Add(_rewardedHammersForButton);
        Saves::DollarCurrencyFull().Add(_rewardedHammersForButton);
    }
    GetGameObject().SetActive(false);
}
