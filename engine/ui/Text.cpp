/*
 * Estimates how much room a label takes, using one width per character and one height per line.
 * VisibleText strips tags, Lines splits and wraps the result, and the measuring, fitting and
 * counting methods build on those lines. Auto-size repeats the wrapping at falling sizes until
 * Fits accepts one.
 */
#include "engine/ui/Text.h"

#include <cctype>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
std::vector<std::string> SplitLines(const std::string& s) {
    // Starting with one line means empty text yields one empty line and "a\n" yields two.
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}
}  // namespace

std::string Text::VisibleText() const {
    if (!_richText) return _text;
    std::string out;
    for (size_t i = 0; i < _text.size(); ++i) {
        if (_text[i] == '<' && i + 1 < _text.size()) {
            char next = _text[i + 1];
            size_t close = _text.find('>', i + 1);
            size_t reopen = _text.find('<', i + 1);
            bool tagStart = std::isalpha(static_cast<unsigned char>(next)) || next == '/' || next == '#';
            // A tag must close before another '<' opens: "<b>Hi</b>" becomes "Hi", while "a < b"
            // stays whole because a space follows the bracket.
            if (tagStart && close != std::string::npos && (reopen == std::string::npos || reopen > close)) {
                i = close;
                continue;
            }
        }
        out += _text[i];
    }
    return out;
}

float Text::CharWidth(float size) const {
    return size * (_font ? _font->CharacterWidth() : 0.55f);
}
float Text::LineHeight(float size) const {
    return size * (_font ? _font->LineHeight() : 1.2f);
}

std::vector<std::string> Text::Lines(float size, float width) const {
    std::vector<std::string> out;
    float cw = CharWidth(size);
    for (const std::string& paragraph : SplitLines(VisibleText())) {
        if (!_wordWrap || width <= 0 || float(CodePoints(paragraph)) * cw <= width) {
            out.push_back(paragraph);
            continue;
        }
        std::string line;
        size_t start = 0;
        // Words are added while they fit: at 10 per character and a width of 50, "aa bb cc" gives
        // "aa bb" and "cc". The loop includes start == size so that a trailing space still yields
        // its final empty word.
        while (start <= paragraph.size()) {
            size_t space = paragraph.find(' ', start);
            if (space == std::string::npos) space = paragraph.size();
            std::string word = paragraph.substr(start, space - start);
            std::string candidate = line.empty() ? word : line + " " + word;
            // An empty line accepts a word of any length, so overlong words are never split.
            if (!line.empty() && float(CodePoints(candidate)) * cw > width) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            start = space + 1;
        }
        out.push_back(line);
    }
    return out;
}

float Text::MeasureWidth(float size) const {
    float widest = 0;
    for (const std::string& line : SplitLines(VisibleText()))
        widest = Mathf::Max(widest, float(CodePoints(line)) * CharWidth(size));
    return widest;
}

float Text::MeasureHeight(float size, float width) const {
    // Lines would return one empty line here, giving empty text a height.
    if (_text.empty()) return 0.0f;
    return float(Lines(size, width).size()) * LineHeight(size);
}

bool Text::Fits(float size, float width, float height) const {
    auto lines = Lines(size, width);
    float cw = CharWidth(size);
    for (auto& line : lines)
        if (float(CodePoints(line)) * cw > width + 1e-3f) return false;
    return float(lines.size()) * LineHeight(size) <= height + 1e-3f;
}

float Text::EffectiveFontSize() const {
    if (!_autoSize) return _fontSize;
    RectTransform* rt = GetRectTransform();
    float lo = Mathf::Min(_fontSizeMin, _fontSizeMax), hi = Mathf::Max(_fontSizeMin, _fontSizeMax);
    if (!rt) return hi;
    Rect r = rt->GetRect();
    // Sizes step down from the whole number below the maximum: 72.5 tries 72, then 71. Each step
    // wraps the text again, so wide ranges cost more.
    for (float s = std::floor(hi); s >= lo; s -= 1.0f)
        if (Fits(s, r.Width(), r.Height())) return s;
    return lo;
}

int Text::LineCount() const {
    if (_text.empty()) return 0;
    RectTransform* rt = GetRectTransform();
    return int(Lines(EffectiveFontSize(), rt ? rt->GetRect().Width() : 0.0f).size());
}

float Text::PreferredWidth() const {
    // Uses the maximum size under auto-size, so the preferred width does not depend on the current
    // rectangle.
    return MeasureWidth(_autoSize ? _fontSizeMax : _fontSize);
}

float Text::PreferredHeight() const {
    RectTransform* rt = GetRectTransform();
    float size = _autoSize ? _fontSizeMax : _fontSize;
    // Without a rect transform the width is 0, which turns wrapping off.
    return MeasureHeight(size, rt ? rt->GetRect().Width() : 0.0f);
}

}  // namespace Engine
