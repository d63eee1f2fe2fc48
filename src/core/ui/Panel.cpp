/*
 * Shows and hides by toggling the object; co_return makes each a coroutine.
 */
#include "core/ui/Panel.h"

namespace Modules::UI {

Engine::Routine Panel::Show() {
    GetGameObject().SetActive(true);
    co_return;
}

Engine::Routine Panel::Hide() {
    GetGameObject().SetActive(false);
    co_return;
}

}  // namespace Modules::UI
