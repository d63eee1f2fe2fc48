/*
 * Keeps the button's price and look in step with the coins and the current page, and runs the
 * purchase roulette. A tap collects candidates, SelectStoreItem() highlights them over several
 * frames, and Land() checks again, buys and refreshes. The roulette handle blocks a second run and
 * lets OnDisable() cancel one in progress. Subclasses change the shown price and the selection
 * through virtual methods.
 */
#include "store/OpenStoreItemButton.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Wait.h"
#include "store/StoreController.h"

namespace Modules::Store {

void OpenStoreItemButton::OnEnable() {
    if (!_button) _button = GetComponent<Engine::Button>();
    _roulette = {};
    _coinsChanged =
        Modules::Saves::Saves::SoftCurrency().OnChanged.Subscribe([this](int coins) { UpdateButton(coins); });
    // Needed once here, as the subscription reports only later coin changes.
    UpdateInfo();
}

void OpenStoreItemButton::OnDisable() {
    _coinsChanged.Unsubscribe();
    // Stopping before the routine reaches Land() means nothing has been paid.
    if (_roulette.IsRunning()) StopCoroutine(_roulette);
    _roulette = {};
}

void OpenStoreItemButton::ShowPrice(int price) {
    if (_textStars) _textStars->SetText(std::to_string(price));
}

void OpenStoreItemButton::UpdateInfo() {
    int coins = Modules::Saves::Saves::SoftCurrency().Value();
    auto locked =
        _storeController ? _storeController->GetCurrentPageLockedItems() : StoreController::ItemList{};
    if (locked.empty()) {
        // Deactivating the object also ends the coin subscription through OnDisable(), so a later
        // coin change does not bring the button back; it has to be activated again.
        DisableButton();
        return;
    }
    int price = ShownPrice(locked);
    ShowPrice(price);
    // Coins equal to the price are enough: 100 coins enable a price of 100, 99 do not.
    if (coins >= price)
        SetActiveButton();
    else
        SetInactiveButton();
}

void OpenStoreItemButton::SetLook(bool interactable, const Engine::Color& color) {
    if (_button) _button->SetInteractable(interactable);
    if (_textStars) _textStars->SetColor(color);
    if (_textOpen) _textOpen->SetColor(color);
    if (_starImage) _starImage->SetColor(color);
    if (_buttonFx) _buttonFx->SetActive(interactable);
}

void OpenStoreItemButton::SetActiveButton() {
    SetLook(true, Engine::Color::White());
}

void OpenStoreItemButton::SetInactiveButton() {
    SetLook(false, _inactiveColor);
}

OpenStoreItemButton::Candidates OpenStoreItemButton::CandidateItems() const {
    Candidates out;
    if (!_storeController) return out;
    int coins = Modules::Saves::Saves::SoftCurrency().Value();
    auto pageLocked = _storeController->GetCurrentPageLockedItems();
    // A cell must be locked, affordable and among the page's locked items. The last test drops
    // cells of other pages and items not for sale. With B at 100 and C at 300 locked on the page,
    // 350 coins give both and 100 coins give only B.
    for (const auto& cell : _storeController->StoreItems()) {
        if (!cell || !cell->Settings() || !cell->IsLocked() || cell->Settings()->Price() > coins) continue;
        const std::string& id = cell->Settings()->Id();
        if (std::any_of(pageLocked.begin(), pageLocked.end(),
                        [&](const auto& item) { return item->Id() == id; }))
            out.push_back(cell);
    }
    return out;
}

void OpenStoreItemButton::OnClick() {
    Candidates candidates = CandidateItems();
    if (candidates.empty() || _roulette.IsRunning()) return;
    _roulette = StartCoroutine(SelectStoreItem(std::move(candidates)));
}

OpenStoreItemButton::Candidates OpenStoreItemButton::Shuffled(Candidates items) {
    std::vector<std::pair<uint64_t, Engine::Ref<IStoreItem>>> keyed;
    for (auto& item : items) {
        Engine::Random& random = Engine::Random::Shared();
        uint64_t key = (uint64_t(random.NextUInt()) << 32) | random.NextUInt();
        keyed.emplace_back(key, std::move(item));
    }
    // Sorting by random 64-bit keys shuffles the items; should two keys be equal, the stable sort
    // keeps their cell order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Candidates out;
    for (auto& [key, item] : keyed) out.push_back(std::move(item));
    return out;
}

Engine::Routine OpenStoreItemButton::SelectStoreItem(Candidates items) {
    float pause = _firstPause;
    float step = _decreasePauseStep;
    Engine::Ref<IStoreItem> last;
    for (const auto& item : Shuffled(std::move(items))) {
        if (!item) continue;
        // Ends as the last item highlighted, which is random because the order is.
        last = item;
        item->HighLight(pause);
        co_await Engine::WaitForSeconds(pause);
        pause -= step;
        // With the default fields the pauses run 0.5, 0.4, 0.35, 0.325. The halving steps add up
        // to less than 0.2, so the pause levels off near 0.3 and never reaches zero; a first pause
        // below twice the step could.
        step *= 0.5f;
    }
    Land(last);
    ClearRoulette();
}

// Asked again at landing because coins and locks can change during the waits: a roulette started
// with 100 coins for a price of 100 buys nothing if 60 remain.
bool OpenStoreItemButton::CanLand(const Engine::Ref<IStoreItem>& winner) {
    return winner && winner->Settings() && winner->IsLocked() &&
           Modules::Saves::Saves::SoftCurrency().Value() >= winner->Settings()->Price();
}

void OpenStoreItemButton::Land(const Engine::Ref<IStoreItem>& winner) {
    if (CanLand(winner)) {
        // Unlocked first, so that listeners of the click already find the item owned.
        winner->Unlock();
        winner->OnClickedInvoke();
    } else if (winner && winner->Settings()) {
        Engine::Log::Info("Store roulette: '" + winner->Settings()->Id() +
                          "' is no longer affordable; nothing bought");
    }
    // Runs whether or not anything was bought, so the price and look match the state after
    // landing.
    UpdateInfo();
}

}  // namespace Modules::Store
