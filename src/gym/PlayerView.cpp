/*
 * Passes the text to its label, or does nothing without one.
 */
#include "gym/PlayerView.h"

namespace Jolvek {

void PlayerView::UpdateUI(const std::string& text) {
    if (Engine::Text* label = _textBottle.Get()) label->SetText(text);
}

}  // namespace Jolvek
