/*
 * Creates the named font on first use; an empty name gives null.
 */
#include "effects/PalitraLabel.h"

namespace JolvoManager::Palitra {

Engine::FontPtr PalitraLabel::Font() const {
    if (!_made && !_font.empty()) _made = Engine::Font::Create(_font);
    return _made;
}

}  // namespace JolvoManager::Palitra
