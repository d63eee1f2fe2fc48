#pragma once
// One palette: the materials, sprites, fonts, extra scenery and colours of a
// block of levels under their keys, its sky material, shadow colour and fog
// colour. Each lookup gives the first entry with the key; a missing key gives
// nothing (a colour: opaque white).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "effects/PalitraColor.h"
#include "effects/PalitraEnv.h"
#include "effects/PalitraImage.h"
#include "effects/PalitraLabel.h"
#include "effects/PalitraMaterial.h"
#include "effects/PalitraSkybox.h"

namespace JolvoManager::Palitra {

struct PalitraAsset {
    std::vector<PalitraMaterial> _palitras;
    std::vector<PalitraImage> _palitrasSprite;
    std::vector<PalitraLabel> _palitrasLabel;
    std::vector<PalitraEnv> _envirovments;
    std::vector<PalitraColor> _palitrasColor;
    Engine::AssetReference _skyBoxMaterial;
    Engine::Color colorShadow{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color ColorFog{0.5f, 0.5f, 0.5f, 1.0f};

    const PalitraMaterial* GetMaterial(std::string_view key) const;
    const PalitraImage* GetSprite(std::string_view key) const;
    const PalitraLabel* GetLabel(std::string_view key) const;
    const PalitraEnv* GetEnvirovments(std::string_view key) const;
    Engine::Color GetColor(std::string_view key) const;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _palitras);
        ENGINE_SETTINGS_FIELD(f, _palitrasSprite);
        ENGINE_SETTINGS_FIELD(f, _palitrasLabel);
        ENGINE_SETTINGS_FIELD(f, _envirovments);
        ENGINE_SETTINGS_FIELD(f, _palitrasColor);
        ENGINE_SETTINGS_FIELD(f, _skyBoxMaterial);
        ENGINE_SETTINGS_FIELD(f, colorShadow);
        ENGINE_SETTINGS_FIELD(f, ColorFog);
    }
};

}  // namespace JolvoManager::Palitra
