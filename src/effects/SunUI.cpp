/*
 * Projects the parent's position through the model camera and back out of the UI camera; without
 * either camera or a parent it stays put.
 */
#include "effects/SunUI.h"

#include "engine/scene/GameObject.h"

void SunUI::LateUpdate() {
    Engine::Camera* ui = cameraUI.Get();
    Engine::Camera* model = cameraModel.Get();
    Engine::Transform* parent = GetTransform().Parent();
    if (!ui || !model || !parent) return;
    GetTransform().SetPosition(ui->ViewportToWorldPoint(model->WorldToViewportPoint(parent->Position())));
}
