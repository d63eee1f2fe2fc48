/*
 * Fetches a colour from the palette manager and writes it to the UI text; without a manager, text
 * or colour nothing is written.
 */
#include "effects/ColoringLabelColorFont.h"

#include "effects/PalitraManager.h"

namespace JolvoManager::Palitra {

void ColoringLabelColorFont::ApplayMaterial() {
    PalitraManager* manager = PalitraManager::Instance();
    Engine::Text* text = _text.Get();
    if (!manager || !text) return;
    if (auto color = manager->AddColoring(*this)) text->SetColor(*color);
}

}  // namespace JolvoManager::Palitra
