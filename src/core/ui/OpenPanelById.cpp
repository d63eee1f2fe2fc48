/*
 * Forwards a button click to the current UI stack, without a payload.
 */
#include "core/ui/OpenPanelById.h"

#include "core/ui/UI.h"

namespace Trosmel {

void OpenPanelById::OnClick() {
    if (auto* ui = Modules::UI::UI::Instance()) ui->Open(int(_id), nullptr);
}

}  // namespace Trosmel
