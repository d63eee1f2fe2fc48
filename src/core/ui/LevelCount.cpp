/*
 * Builds the level label from the saved number of wins on each enable; it does not subscribe, so a
 * visible label keeps its number until the next enable.
 */
#include "core/ui/LevelCount.h"

#include <cctype>
#include <string>

#include "core/saves/Saves.h"
#include "engine/device/StringFormat.h"

void LevelCount::OnEnable() {
    LevelComplete_OnChanged(Modules::Saves::Saves::LevelComplete().Value());
}

void LevelCount::LevelComplete_OnChanged(int value) {
    if (!_textLevel) return;
    std::string text = Engine::StringFormat::Format(_levelTranslation.ToString(), std::to_string(value + 1));
    // The cast matters: toupper is undefined for negative values, which a plain char can hold.
    if (_isUpperCase)
        for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    _textLevel->SetText(std::move(text));
}
