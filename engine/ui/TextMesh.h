#pragma once
// A text label standing in the scene (not on a canvas): its text, colour,
// font and character size. The window host does not draw it; the game and tests read it.
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Font.h"

namespace Engine {

class TextMesh : public Component {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    const FontPtr& GetFont() const { return _font; }
    void SetFont(FontPtr font) { _font = std::move(font); }
    float CharacterSize() const { return _characterSize; }
    void SetCharacterSize(float size) { _characterSize = size > 0.0f ? size : 1.0f; }

private:
    std::string _text;
    Color _color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float _characterSize = 1.0f;
    FontPtr _font;
};

}  // namespace Engine
