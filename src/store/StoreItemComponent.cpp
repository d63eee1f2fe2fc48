/*
 * Keeps a cell's markers in step with the saves, which are read on each lock or selection query
 * instead of being copied into the cell. SetSettings has to come before Init; without settings the
 * cell is neither locked nor selected, and Select and Unlock do nothing. A tap only raises the
 * click event with the item's id, leaving the decision to the listener.
 */
#include "store/StoreItemComponent.h"

#include "core/saves/PrefsStore.h"
#include "core/saves/Saves.h"
#include "engine/core/Trace.h"
#include "engine/scene/Wait.h"
#include "store/StoreEvents.h"

namespace StoreDemo {

void StoreItemComponent::SetShown(Engine::GameObject* go, bool shown) {
    if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

Engine::GameObject* StoreItemComponent::ObjectOf(const Engine::Ref<Engine::RectTransform>& rect) {
    return rect ? &rect->GetGameObject() : nullptr;
}

const std::string& StoreItemComponent::ItemId() const {
    static const std::string none;
    return _settings ? _settings->Id() : none;
}

void StoreItemComponent::Init() {
    SetShown(ObjectOf(_itemLocked), false);
    SetShown(_highLighted.Get(), false);
    SetShown(ObjectOf(_itemSelect), IsSelected());
    SetShown(ObjectOf(_itemLocked), IsLocked());
}

bool StoreItemComponent::IsLocked() const {
    return _settings && Modules::Saves::Saves::StoreItem(*_settings).IsLocked();
}

bool StoreItemComponent::IsSelected() const {
    return _settings && Modules::Saves::Saves::SelectedStoreItem().Value() == _settings->Id();
}

// Does not check the lock; StoreController::SelectItem turns locked cells away before calling it.
void StoreItemComponent::Select() {
    if (!_settings) return;
    Modules::Saves::Saves::SelectedStoreItem().SetValue(_settings->Id());
    Engine::Trace::Write("store", {{"event", "select"}, {"item", _settings->Id()}});
    SetShown(ObjectOf(_itemSelect), true);
}

void StoreItemComponent::Deselect() {
    SetShown(ObjectOf(_itemSelect), false);
}

// A running highlight is stopped first, or its own timer would end the new one early: a 2 second
// highlight restarted after 1 second would vanish at second 2 instead of 3.
void StoreItemComponent::HighLight(float seconds) {
    if (_highLight.IsRunning()) StopCoroutine(_highLight);
    Engine::Trace::Write("store", {{"event", "highlight"}, {"item", ItemId()}, {"seconds", seconds}});
    _highLight = StartCoroutine(HighLightFor(seconds));
}

Engine::Routine StoreItemComponent::HighLightFor(float seconds) {
    SetShown(_highLighted.Get(), true);
    co_await Engine::WaitForSeconds(seconds);
    SetShown(_highLighted.Get(), false);
}

void StoreItemComponent::Unlock() {
    if (!_settings) return;
    Modules::Saves::Saves::StoreItem(*_settings).SetIsLocked(false);
    // The old balance is kept to see whether the payment changed it: 250 coins less a price of 100
    // store 150, while a price of 0 leaves 250 and takes the explicit flush.
    int coins = Modules::Saves::Saves::SoftCurrency().Value();
    Modules::Saves::Saves::SoftCurrency().SetValue(coins - _settings->Price());
    // A free item changes no coins, so nothing flushed the lock yet.
    if (Modules::Saves::Saves::SoftCurrency().Value() == coins) Modules::Saves::PrefsStore::Flush();
    Engine::Trace::Write("store",
                         {{"event", "unlock"}, {"item", _settings->Id()}, {"price", _settings->Price()}});
    SetShown(_highLighted.Get(), false);
    SetShown(ObjectOf(_itemLocked), false);
    if (_unlockEffect) _unlockEffect->SetActive(true);
    Modules::Store::StoreEvents::OnItemUnlocked.Invoke();
}

void StoreItemComponent::OnClickedInvoke() {
    if (_onItemClicked.HandlerCount() > 0) _onItemClicked.Invoke(ItemId());
}

}  // namespace StoreDemo
