/*
 * Gives the static store events their single definition, so that all users share the same objects.
 */
#include "store/StoreEvents.h"

namespace Modules::Store {

Engine::Event<> StoreEvents::OnItemUnlocked;
Engine::Event<> StoreEvents::OnChangePageIndex;
Engine::Event<> StoreEvents::OnShowRewarded;
Engine::Event<> StoreEvents::OnRewardedComplete;

}  // namespace Modules::Store
