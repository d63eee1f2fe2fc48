#pragma once
// When enabled, sets _font on its object's text label if the current language
// needs another script's font (exact names); otherwise leaves the font.
#include "engine/scene/Behaviour.h"
#include "engine/ui/Font.h"

class FontSwapper : public Engine::Behaviour {
public:
    static constexpr const char* Japanese = "Japan";
    static constexpr const char* ChineseSimplified = "Chinese (Simplified)";
    static constexpr const char* Chinese = "Chinese (Traditional)";
    static constexpr const char* Korean = "Korean";
    static constexpr const char* Hindi = "Hindi";
    static constexpr const char* Thai = "Thai";

    std::shared_ptr<Engine::Font> _font;

    void OnEnable() override;
};
