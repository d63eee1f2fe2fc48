#pragma once
// A text label: text, font, size (or auto-size between a minimum and a
// maximum), colour, alignment, word wrap. Rich-text tags ("<b>", "<color=#f00>")
// are kept in the text as given; with RichText on they take no room when the
// text is measured.
//
// Measuring is approximate (see Font): a character is the font's character
// width times the size, a line its line height times the size; words wrap at
// spaces when WordWrap is on, and a word longer than a line stands on a line of
// its own. Without a font the default metric (0.55 and 1.2 em) applies.
// Auto-size picks the largest whole size from FontSizeMax down to FontSizeMin
// at which the text fits the rectangle (FontSizeMin when nothing fits).
//
// The text is GetText() because a member cannot share the class's name.
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { RectTransform::SetLayoutValue(*this, _text, std::move(text)); }
    const FontPtr& GetFont() const { return _font; }
    void SetFont(FontPtr font) { RectTransform::SetLayoutValue(*this, _font, std::move(font)); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { RectTransform::SetLayoutValue(*this, _fontSize, size > 0 ? size : 1.0f); }
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool v) { RectTransform::SetLayoutValue(*this, _autoSize, v); }
    float FontSizeMin() const { return _fontSizeMin; }
    void SetFontSizeMin(float v) { RectTransform::SetLayoutValue(*this, _fontSizeMin, v > 0 ? v : 1.0f); }
    float FontSizeMax() const { return _fontSizeMax; }
    void SetFontSizeMax(float v) { RectTransform::SetLayoutValue(*this, _fontSizeMax, v > 0 ? v : 1.0f); }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { RectTransform::SetLayoutValue(*this, _alignment, a); }
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool v) { RectTransform::SetLayoutValue(*this, _wordWrap, v); }
    bool RichText() const { return _richText; }
    void SetRichText(bool v) { RectTransform::SetLayoutValue(*this, _richText, v); }

    // The text as measured: without tags when RichText is on.
    std::string VisibleText() const;
    // The size drawn: FontSize, or the auto-size for the current rectangle.
    float EffectiveFontSize() const;
    // Lines at a size, wrapped to a width (no wrapping for a width of 0 or less, or WordWrap off).
    std::vector<std::string> Lines(float size, float width) const;
    float MeasureWidth(float size) const;
    float MeasureHeight(float size, float width) const;
    int LineCount() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    float CharWidth(float size) const;
    float LineHeight(float size) const;
    bool Fits(float size, float width, float height) const;

    std::string _text;
    FontPtr _font;
    float _fontSize = 36.0f;
    bool _autoSize = false;
    float _fontSizeMin = 18.0f;
    float _fontSizeMax = 72.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wordWrap = true;
    bool _richText = true;
};

}  // namespace Engine
