/*
 * Writes the palette manager's colour into one named material property, and skips the write when
 * manager, material or colour is missing.
 */
#include "effects/ColoringShader.h"

#include "effects/PalitraManager.h"

namespace JolvoManager::Palitra {

void ColoringShader::ApplayMaterial() {
    PalitraManager* manager = PalitraManager::Instance();
    if (!manager || !_material) return;
    if (auto color = manager->AddColoring(*this)) _material->SetColor(_shaderNameColor, *color);
}

}  // namespace JolvoManager::Palitra
