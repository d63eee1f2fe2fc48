/*
 * Polls the cell's item from a coroutine that runs between OnEnable and OnDisable, and calls
 * Select() at most once per enabling.
 */
#include "rewards/InitSelectItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"

namespace Trosmel {

void InitSelectItem::OnEnable() {
    _item = GetComponent<Modules::Store::IStoreItem>();
    if (_item) _routine = StartCoroutine(WaitForSettings());
}

void InitSelectItem::OnDisable() {
    StopCoroutine(_routine);
}

Engine::Routine InitSelectItem::WaitForSettings() {
    while (true) {
        co_await Engine::WaitForEndOfFrame();
        Modules::Store::IStoreItem* item = _item.Get();
        // The Ref is read again after each wait; an empty one ends the routine.
        if (!item) co_return;
        if (!item->Settings()) continue;
        if (item->IsSelected()) item->Select();
        co_return;
    }
}

}  // namespace Trosmel
