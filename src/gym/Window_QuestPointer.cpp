/*
 * Picks one target from the saved tutorial steps and keeps the pointer on it. Start runs a routine
 * that subscribes to the steps and build spots, waits a frame and then makes the first pick. Later
 * events choose again through Show and Hide, which share _currentPosition and the pointer object's
 * active state. Separately, Update asks on each frame whether a step or the hire spot calls for a
 * pointer, and Move then applies what Place works out.
 */
#include "gym/Window_QuestPointer.h"

#include "core/saves/Saves.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"
#include "gym/MetaGameController.h"

using Modules::Saves::Saves;

Window_QuestPointer::Placement Window_QuestPointer::Place(Engine::Vector3 screenPoint, Engine::Vector3 camera,
                                                          Engine::Vector3 target, int width, int height) {
    const float x = screenPoint.x;
    const float y = screenPoint.y;
    const auto w = float(width);
    const auto h = float(height);
    // The comparisons are strict: on a screen 1080 wide, x = 1209 still counts as near and x =
    // 1210 gets the arrow.
    if (x > -MARGIN_X && y > -MARGIN_Y && x < w + MARGIN_X && y < h + MARGIN_Y) return {false, {x, y}, 0.0f};
    const float dx = target.x - camera.x;
    const float dy = target.y - camera.y;
    // A target at the camera's own x and y has no direction, so the angle is fixed at 0.
    float angle = (dx == 0.0f && dy == 0.0f) ? 0.0f : Engine::Mathf::Atan2(dy, dx) * Engine::Mathf::Rad2Deg;
    // Atan2 gives -180 to 180. A target at (1, -1) from the camera gives -45, which becomes 315
    // here and is returned as -315.
    if (angle < 0.0f) angle += 360.0f;
    // A screen narrower than the two borders keeps the point at the lower border.
    const auto clamp = [](float v, float lo, float hi) {
        // A width of 150 gives lo 100 and hi 50; both 30 and 80 then come out as 100.
        return v > hi ? (hi < lo ? lo : hi) : (v < lo ? lo : v);
    };
    return {true, {clamp(x, BORDER, w - BORDER), clamp(y, BORDER, h - BORDER)}, -angle};
}

bool Window_QuestPointer::IsShown() const {
    const Engine::RectTransform* pointer = pointerRectTransform.Get();
    return pointer && pointer->GetGameObject().ActiveSelf();
}

void Window_QuestPointer::Awake() {
    // Keeps the pointer out of sight until Begin has picked a target.
    Hide();
}

void Window_QuestPointer::Start() {
    StartCoroutine(Begin());
}

Engine::Routine Window_QuestPointer::Begin() {
    // Gives the spot-exit handler below a target even before the first pick.
    _currentPosition = targetPosition;
    if (MetaGameController* controller = MetaGameController::Instance()) {
        _hooks += controller->OnBuildMeta.Subscribe([this](const std::string&) { Hide(); });
        _hooks += controller->OnBuildMetaExit.Subscribe([this](const std::string&) {
            // Hide leaves _currentPosition alone, so the target from before the spot can be shown
            // again. At other steps the pointer stays hidden until something else picks.
            if (Saves::BuildTutorialNew().Value() == 2) Show(_currentPosition.Get());
        });
    }
    _hooks += Saves::BuildTutorialNew().OnChanged.Subscribe([this](int step) { OnMainStep(step); });
    _hooks += Saves::BuildTutorialMiniGame().OnChanged.Subscribe([this](int step) { OnArenaStep(step); });
    _hooks += Saves::BuyAssistance().OnChanged.Subscribe([this](int) { Hide(); });
    // The hooks are already in place, so a step that changes during this frame is handled, and the
    // pick afterwards reads the latest values.
    co_await Engine::NextFrame();
    PickFirstTarget();
}

void Window_QuestPointer::PickFirstTarget() {
    if (ApplyMainStep(Saves::BuildTutorialNew().Value())) return;
    if (Saves::BuyAssistance().Value() <= 0 && HireSpotOpen()) {
        Show(targetAssistantPosition.Get());
        return;
    }
    // Hidden first because ApplyArenaStep does nothing for steps other than 2 and 3.
    Hide();
    ApplyArenaStep(Saves::BuildTutorialMiniGame().Value());
}

void Window_QuestPointer::OnMainStep(int step) {
    // The hire spot is not looked at here, only in the first pick: going from step 7 to 8 with no
    // arena target hides the pointer even if the spot is open. Steps below 2 change nothing.
    if (step == 5 || step > 7) {
        Hide();
        ApplyArenaStep(Saves::BuildTutorialMiniGame().Value());
        return;
    }
    ApplyMainStep(step);
}

void Window_QuestPointer::OnArenaStep(int step) {
    // Arena steps 2 and 3 take the pointer at once, even from a main step that has a target; other
    // values hand it back to the main step.
    if (step == 2 || step == 3) {
        ApplyArenaStep(step);
        return;
    }
    Hide();
    OnMainStep(Saves::BuildTutorialNew().Value());
}

// Returns true even when the step's target is not set in the scene; Show has then hidden the
// pointer, and PickFirstTarget looks no further.
bool Window_QuestPointer::ApplyMainStep(int step) {
    switch (step) {
        case 2:
            Show(targetPosition.Get());
            return true;
        case 3:
            Show(targetPositionTrainer.Get());
            return true;
        case 4:
            Show(targetExitGame.Get());
            return true;
        case 6:
            Show(targetFridgePosition.Get());
            return true;
        case 7:
            Show(targetWaterMachinePositionr.Get());
            return true;
        default:
            return false;
    }
}

void Window_QuestPointer::ApplyArenaStep(int step) {
    if (step == 2) Show(_targetBattlePoint.Get());
    if (step == 3) Show(_targetUpgradePoint.Get());
}

void Window_QuestPointer::Show(Engine::Transform* target) {
    // A target the scene does not set leaves the pointer hidden.
    if (!target) {
        Hide();
        return;
    }
    _currentPosition = target;
    if (Engine::RectTransform* pointer = pointerRectTransform.Get()) pointer->GetGameObject().SetActive(true);
}

void Window_QuestPointer::Hide() {
    if (Engine::RectTransform* pointer = pointerRectTransform.Get())
        pointer->GetGameObject().SetActive(false);
}

bool Window_QuestPointer::HireSpotOpen() const {
    const Engine::Transform* spot = targetAssistantPosition.Get();
    // An inactive parent closes the spot too, as does a spot the scene does not set.
    return spot && spot->GetGameObject().ActiveInHierarchy();
}

void Window_QuestPointer::Update() {
    const int main = Saves::BuildTutorialNew().Value();
    const int arena = Saves::BuildTutorialMiniGame().Value();
    // The UI camera is only checked for presence. Without it the main step no longer keeps the
    // pointer moving, but an arena step or the hire spot still does.
    const bool idleMain = !uiCamera.Get() || main == 1 || main == 5 || main > 7;
    const bool idleArena = arena != 2 && arena != 3;
    const bool idleAssistant = Saves::BuyAssistance().Value() > 0 || !HireSpotOpen();
    // Visibility plays no part, so a pointer hidden at a build spot keeps following its target and
    // is in place when shown again.
    if (idleMain && idleArena && idleAssistant) return;
    Move();
}

void Window_QuestPointer::Move() {
    Engine::Camera* camera = _cameraMeta.Get();
    Engine::Transform* target = _currentPosition.Get();
    Engine::RectTransform* pointer = pointerRectTransform.Get();
    if (!camera || !target || !pointer) return;
    const Engine::Vector3 world = target->Position();
    const Placement placement = Place(camera->WorldToScreenPoint(world), camera->GetTransform().Position(),
                                      world, Engine::Screen::Width(), Engine::Screen::Height());
    if (Engine::Image* arrow = pointerImage.Get()) arrow->SetEnabled(placement.arrow);
    // The gym canvas draws in screen pixels: the screen point is the pointer's world point.
    pointer->SetPosition({placement.point.x, placement.point.y, 0.0f});
    // World z 0 need not be local z 0 under the parent, so the local depth is cleared after the
    // position is set.
    Engine::Vector3 local = pointer->LocalPosition();
    local.z = 0.0f;
    pointer->SetLocalPosition(local);
    // The identity clears the angle left from when the target was off screen.
    pointer->SetLocalRotation(placement.arrow ? Engine::Quaternion::Euler(0.0f, 0.0f, placement.rotationZ)
                                              : Engine::Quaternion::Identity());
}
