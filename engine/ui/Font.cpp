/*
 * Creates shared fonts; a width or line height that is not above zero falls back to the default
 * metric.
 */
#include "engine/ui/Font.h"

namespace Engine {

std::shared_ptr<Font> Font::Create(std::string name, float characterWidth, float lineHeight) {
    auto f = std::make_shared<Font>();
    f->_name = std::move(name);
    f->_characterWidth = characterWidth > 0 ? characterWidth : 0.55f;
    f->_lineHeight = lineHeight > 0 ? lineHeight : 1.2f;
    return f;
}

}  // namespace Engine
