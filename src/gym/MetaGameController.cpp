#include "gym/MetaGameController.h"

#include "engine/scene/GameObject.h"

void MetaGameController::HideFadeImage() {
    if (Engine::Image* fade = _fadeImage.Get()) fade->GetGameObject().SetActive(false);
}
