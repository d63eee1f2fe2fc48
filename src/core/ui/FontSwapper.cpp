/*
 * Compares the current language with six exact names and, on a match, replaces the label's font;
 * the language is read only on enabling, so a later change waits for the next enable.
 */
#include "core/ui/FontSwapper.h"

#include <string_view>

#include "engine/device/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void FontSwapper::OnEnable() {
    const auto& language = Engine::Localization::CurrentLanguage();
    bool swap = false;
    for (std::string_view name : {Japanese, ChineseSimplified, Chinese, Korean, Hindi, Thai})
        swap = swap || language == name;
    if (!swap) return;
    if (auto* text = GetGameObject().GetComponent<Engine::Text>()) text->SetFont(_font);
}
