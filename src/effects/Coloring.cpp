#include "effects/Coloring.h"

#include "effects/PalitraManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace JolvoManager::Palitra {

void Coloring::InitRenderer() {
    _render = GetComponent<Engine::Renderer>();
}

void Coloring::InitRenderer(const std::string& key) {
    InitRenderer();
    _key = key;
}

void Coloring::ApplayMaterial() {
    if (!_render) InitRenderer();
    PalitraManager* manager = PalitraManager::Instance();
    Engine::Renderer* renderer = _render.Get();
    if (!manager || !renderer) return;
    if (const Materials* materials = manager->AddColoring(*this)) renderer->SetSharedMaterials(*materials);
}

void ColoringImg::ApplayMaterial() {
    PalitraManager* manager = PalitraManager::Instance();
    Engine::Image* image = _img.Get();
    if (!manager || !image) return;
    if (Engine::SpritePtr sprite = manager->AddColoring(*this)) image->SetSprite(std::move(sprite));
}

void ColoringLabel::ApplayMaterial() {
    if (!_text) _text = GetComponent<Engine::TextMesh>();
    PalitraManager* manager = PalitraManager::Instance();
    Engine::TextMesh* text = _text.Get();
    if (!manager || !text) return;
    if (Engine::FontPtr font = manager->AddColoring(*this)) text->SetFont(std::move(font));
}

void ColoringLabelColorFont::ApplayMaterial() {
    PalitraManager* manager = PalitraManager::Instance();
    Engine::Text* text = _text.Get();
    if (!manager || !text) return;
    if (auto color = manager->AddColoring(*this)) text->SetColor(*color);
}

void ColoringShader::ApplayMaterial() {
    PalitraManager* manager = PalitraManager::Instance();
    if (!manager || !_material) return;
    if (auto color = manager->AddColoring(*this)) _material->SetColor(_shaderNameColor, *color);
}

void ColoringEnv::ApplayEnvirovments() {
    PalitraManager* manager = PalitraManager::Instance();
    if (!manager) return;
    const Engine::AssetReference* pref = manager->AddColoring(*this);
    if (!pref || !pref->RuntimeKeyIsValid()) return;
    Engine::Instantiate(pref->Address(), &GetTransform());  // keeps the template's local place and rotation
}

}  // namespace JolvoManager::Palitra
