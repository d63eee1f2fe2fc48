/*
 * Pays _coins into the soft currency on each enable, even when the label or the gift panel is not
 * set.
 */
#include "core/flow/SetGameLoseData.h"

#include <string>

#include "core/saves/Saves.h"

namespace CompleteProjectCoverTemplate {

void SetGameLoseData::OnEnable() {
    if (_moneyCount) _moneyCount->SetText(std::to_string(_coins));
    Modules::Saves::Saves::SoftCurrency().Add(_coins);
    if (_giftPanelController) _giftPanelController->UpdateProgressGift();
}

}  // namespace CompleteProjectCoverTemplate
