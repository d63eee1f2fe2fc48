#pragma once
// A font for text labels, with fallback fonts for characters it lacks. Text is
// measured with an approximate metric: every character is CharacterWidth() em
// wide and lines are LineHeight() em apart (an em is the font size).
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Font {
public:
    static std::shared_ptr<Font> Create(std::string name, float characterWidth = 0.55f,
                                        float lineHeight = 1.2f);

    const std::string& Name() const { return _name; }
    float CharacterWidth() const { return _characterWidth; }
    float LineHeight() const { return _lineHeight; }
    const std::vector<std::shared_ptr<const Font>>& Fallbacks() const { return _fallbacks; }
    void AddFallback(std::shared_ptr<const Font> font) { _fallbacks.push_back(std::move(font)); }

private:
    std::string _name;
    float _characterWidth = 0.55f;
    float _lineHeight = 1.2f;
    std::vector<std::shared_ptr<const Font>> _fallbacks;
};

using FontPtr = std::shared_ptr<const Font>;

}  // namespace Engine
