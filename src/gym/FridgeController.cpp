/*
 * Subscribes empty handlers to a non-null fridge's two events, and holds the subscriptions until
 * Dispose clears them.
 */
#include "gym/FridgeController.h"

FridgeController::FridgeController(Fridge* fridge) : _fridge(fridge) {
    if (!fridge) return;
    _subscriptions += fridge->OnTakeBottleForFridge.Subscribe([] {});
    _subscriptions += fridge->OffTakeBottleForFridge.Subscribe([] {});
}

void FridgeController::Dispose() {
    _subscriptions.Clear();
}
