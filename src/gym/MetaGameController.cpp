/*
 * Switches the game from the runner to the gym when the scene starts, and runs the fade overlay
 * shown over it. SetRunnerActive() is static and works both ways, so the same call with true
 * brings the runner's objects back. The fade is a coroutine spread over frames, while the leaving
 * guard is a plain flag that is never reset here.
 */
#include "gym/MetaGameController.h"

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"

void MetaGameController::Start() {
    if (Modules::UI::UI* ui = Modules::UI::UI::Instance()) {
        GameEvents::OnOpenMeta.Invoke();
        ui->Open(int(Modules::UI::PanelId::Location));
    }
    // The runner is switched off even when there is no interface to open.
    SetRunnerActive(false);
}

void MetaGameController::SetRunnerActive(bool active) {
    JolvoManager::GameManager* manager = JolvoManager::GameManager::Instance();
    // Without a manager nothing is switched, not even the level, which comes from LevelManager.
    // Past this point each part is optional by itself.
    if (!manager) return;
    if (Engine::GameObject* light = manager->DirectionLight()) light->SetActive(active);
    if (Jolvek::TouchSettings* touch = manager->TouchSettings()) touch->SetIsMovePlayer(active);
    if (::PlayerHandler* player = manager->PlayerHandler()) player->GetGameObject().SetActive(active);
    if (LevelManager* levels = LevelManager::Instance())
        if (Engine::GameObject* level = levels->CurrentLevel()) level->SetActive(active);
    if (CameraController* camera = manager->CameraFollow()) camera->GetGameObject().SetActive(active);
}

bool MetaGameController::TryBeginLeaving() {
    if (_isLeaving) return false;
    _isLeaving = true;
    return true;
}

void MetaGameController::HideFadeImage() {
    if (Engine::Image* fade = _fadeImage.Get()) fade->GetGameObject().SetActive(false);
}

void MetaGameController::ToFadeImage() {
    Engine::Image* fade = _fadeImage.Get();
    if (!fade) return;
    fade->GetGameObject().SetActive(true);
    StartCoroutine(DoAlpha(0.0f, 0.0f, 0.0f, 0.6f));
}

Engine::Routine MetaGameController::DoAlpha(float r, float g, float b, float a) {
    // The overlay can be destroyed while the coroutine is suspended, so the reference is tested
    // again after the waits before it is used.
    Engine::Ref<Engine::Image> fade = _fadeImage;
    if (!fade) co_return;
    fade->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.01f));
    co_await Engine::WaitForSeconds(TIME_DELAY_ALPHA);
    const Engine::Color from(0.0f, 0.0f, 0.0f, 0.0f);
    const Engine::Color to(r, g, b, a);
    float elapsed = 0.0f;
    while (elapsed < TIME_DURATION_ALPHA) {
        if (!fade) co_return;
        // The alpha grows in proportion to the time: for a target of 0.6, half of the 0.3 s
        // duration gives 0.3.
        fade->SetColor(Engine::Color::Lerp(from, to, Engine::Mathf::Clamp01(elapsed / TIME_DURATION_ALPHA)));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop ends without drawing the last step, since elapsed has then reached the duration, so
    // the exact target is set here.
    if (fade) fade->SetColor(to);
}

void MetaGameController::SetLayerBuiildings(Engine::Transform& parent, int layer) {
    parent.GetGameObject().SetLayer(layer);
    for (Engine::Transform* child : parent.Children()) SetLayerBuiildings(*child, layer);
}
