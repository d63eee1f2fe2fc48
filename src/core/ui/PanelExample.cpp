/*
 * Toggles the sample's object in coroutines that end without waiting for anything.
 */
#include "core/ui/PanelExample.h"

namespace UIExample {

Engine::Routine PanelExample::Show() {
    GetGameObject().SetActive(true);
    co_return;
}

Engine::Routine PanelExample::Hide() {
    GetGameObject().SetActive(false);
    co_return;
}

}  // namespace UIExample
