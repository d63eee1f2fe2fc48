#pragma once
// The appliers of a palette: each asks PalitraManager, on its first frame, for
// the value under its key and applies it once. A key the palette lacks leaves
// what the object had.
// - Coloring: a renderer's whole material list (its own renderer unless set);
// - ColoringImg: an image's sprite;
// - ColoringLabel: a 3D text's font;
// - ColoringLabelColorFont: a UI text's colour;
// - ColoringShader: a colour property of a shared material (every user changes);
// - ColoringEnv: an extra scenery object, created as a child at the
//   applier's place with the template's own rotation and local position.
#include <string>

#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace JolvoManager::Palitra {

class PaletteApplier : public Engine::Behaviour {
public:
    std::string _key;
    const std::string& Key() const { return _key; }
};

class Coloring : public PaletteApplier {
public:
    Engine::Ref<Engine::Renderer> _render;

    void InitRenderer();
    void InitRenderer(const std::string& key);
    void ApplayMaterial();
    void Start() override { ApplayMaterial(); }
};

class ColoringImg : public PaletteApplier {
public:
    Engine::Ref<Engine::Image> _img;

    void ApplayMaterial();
    void OnLoadLevel() { ApplayMaterial(); }
    void Start() override { ApplayMaterial(); }
};

class ColoringLabel : public PaletteApplier {
public:
    Engine::Ref<Engine::TextMesh> _text;  // the own object's when not set

    void ApplayMaterial();
    void Start() override { ApplayMaterial(); }
};

class ColoringLabelColorFont : public PaletteApplier {
public:
    Engine::Ref<Engine::Text> _text;

    void ApplayMaterial();
    void Start() override { ApplayMaterial(); }
};

class ColoringShader : public PaletteApplier {
public:
    std::string _shaderNameColor = Engine::Material::COLOR;
    std::shared_ptr<Engine::Material> _material;

    void ApplayMaterial();
    void Start() override { ApplayMaterial(); }
};

class ColoringEnv : public PaletteApplier {
public:
    void ApplayEnvirovments();
    void Start() override { ApplayEnvirovments(); }
};

}  // namespace JolvoManager::Palitra
