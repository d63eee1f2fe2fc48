/*
 * Asks for the skin on the first frame, then sizes and dresses the rig once that skin is in place.
 */
#include "runner/obstacles/GirlAssPunchObstacle.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

void GirlAssPunchObstacle::Start() {
    if (CharacterSkinController* loader = _skinLoader.Get())
        loader->SetSkin(_skinId, false, false, 1.0f, nullptr);
}

void GirlAssPunchObstacle::SkinChanged() {
    if (AssGrow2* grow = _assGrow2.Get()) {
        grow->SetAssSize(float(_assSize));
        grow->Switch(float(_assSize), ::StateAssGrow::Up);
    }
    if (_hairsNames.empty()) return;
    // With three names the index is 0, 1 or 2; the return above covers an empty list, which has
    // none to draw.
    const std::string& name = _hairsNames[size_t(Engine::Random::Shared().Range(0, int(_hairsNames.size())))];
    if (CharacterRigBonesReference* rig = _rigReferences.Get())
        if (Engine::Transform* hair = rig->GetAnyTransform(name)) hair->GetGameObject().SetActive(true);
}
