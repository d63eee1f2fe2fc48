/*
 * Hands a crack level to the pane entered last.
 */
#include "runner/obstacles/GlassSolver.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

void GlassSolver::OnTriggerEnter(Engine::Collider& other) {
    Glass* pane = other.GetComponent<Glass>();
    if (!pane) return;
    glass = pane;
    pane->player = &GetTransform();
}

void GlassSolver::Update() {
    fractureMagnitude = std::clamp(fractureMagnitude, 0, 5);
    Glass* pane = glass.Get();
    // Returning with no pane leaves `fractureMagnitudeOld` as it was, so a level set early is
    // still pushed once a pane is entered.
    if (fractureMagnitude == fractureMagnitudeOld || !pane) return;
    pane->fractureMagnitude = fractureMagnitude;
    fractureMagnitudeOld = fractureMagnitude;
}
