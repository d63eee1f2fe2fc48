/*
 * Show stores the subclass's draw in _cost, so the label and the later payout agree.
 */
#include "rewards/PrizeItemCurrency.h"

#include <string>

namespace Trosmel {

void PrizeItemCurrency::Show() {
    _cost = DrawCost();
    if (_text) _text->SetText(std::to_string(_cost));
    if (_rootObject) _rootObject->SetActive(true);
    Trigger(_animatorMain, "begin");
}

}  // namespace Trosmel
