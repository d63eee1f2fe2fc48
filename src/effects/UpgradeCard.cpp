/*
 * Scales the local position remembered in Start; a blend of 0.25 leaves three quarters of it.
 */
#include "effects/UpgradeCard.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

void UpgradeCard::Start() {
    startPos = GetTransform().LocalPosition();
}

void UpgradeCard::Update() {
    GetTransform().SetLocalPosition(startPos * (1.0f - Engine::Mathf::Clamp(blend, 0.0f, 1.0f)));
}
