/*
 * Asks the palette manager for this applier's font and sets it on the 3D text, unless manager,
 * text or font is missing.
 */
#include "effects/ColoringLabel.h"

#include "effects/PalitraManager.h"
#include "engine/scene/GameObject.h"

namespace JolvoManager::Palitra {

void ColoringLabel::ApplayMaterial() {
    // The component found is kept, so later calls skip the search.
    if (!_text) _text = GetComponent<Engine::TextMesh>();
    PalitraManager* manager = PalitraManager::Instance();
    Engine::TextMesh* text = _text.Get();
    if (!manager || !text) return;
    if (Engine::FontPtr font = manager->AddColoring(*this)) text->SetFont(std::move(font));
}

}  // namespace JolvoManager::Palitra
