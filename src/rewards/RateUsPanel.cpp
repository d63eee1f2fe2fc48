/*
 * Turns a star rating into a delayed close, an in-app review or the store page. Start requests a
 * review ticket that arrives through a callback; a high rating then spends it in
 * LaunchNativeReview, whose result either goes back or falls through to OpenStorePage. _delayClose
 * is the shared gate: while it is active, the click handlers and OpenStorePage return at once.
 */
#include "rewards/RateUsPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/saves/Saves.h"
#include "core/ui/UI.h"
#include "engine/core/Application.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

void RateUsPanel::Start() {
    PrepareReview();
}

void RateUsPanel::PrepareReview() {
    if (!_reviewManager) _reviewManager = std::make_unique<Engine::ReviewManager>();
    // The request can finish after the panel is destroyed, so the callback goes through a Ref and
    // stops when it is empty.
    Engine::Ref<RateUsPanel> self(this);
    _reviewManager->RequestReviewFlow(
        [self](Engine::ReviewErrorCode error, std::optional<Engine::PlayReviewInfo> info) {
            RateUsPanel* panel = self.Get();
            if (!panel) return;
            if (error != Engine::ReviewErrorCode::NoError) {
                panel->DebugLog(std::string("Native Rate Us: requestFlowOperation.Error ") +
                                Engine::ReviewErrorCodeName(error));
                return;
            }
            panel->_playReviewInfo = info;
        });
}

void RateUsPanel::Back() {
    if (Modules::UI::UI* ui = Modules::UI::UI::Instance()) ui->Back();
}

void RateUsPanel::OnClickStart(int count) {
    if (IsClosePending()) return;
    // With five stars, a count of 7 lights five and -1 lights none.
    const size_t lit = size_t(std::clamp(count, 0, int(_imagesStar.size())));
    for (size_t i = 0; i < lit; ++i)
        if (Engine::Image* star = _imagesStar[i].Get()) star->SetSprite(_whiteSprite);
    if (Engine::CanvasGroup* group = _alphaBtn.Get()) {
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void RateUsPanel::OnClickLittleStars() {
    if (IsClosePending()) return;
    Engine::TimerOptions options;
    options.name = "RateUsPanel.DelayClose";
    options.scene = GetGameObject().GetScene();
    // The owner ties the timer to this panel, because the callback uses a bare this.
    options.owner = this;
    _delayClose = Engine::Timers::After(
        DELAY_CLOSE,
        [this] {
            _delayClose = {};
            Back();
            GetGameObject().SetActive(false);
        },
        std::move(options));
}

void RateUsPanel::OnClickManyStars() {
    OnClickManyStarsAndroid();
}

void RateUsPanel::OnClickManyStarsAndroid() {
    if (IsClosePending() || (_reviewManager && _reviewManager->IsLaunching())) return;
    const std::string type = Modules::Saves::Saves::ValueRateUsType().Value();
    if (type == NATIVE_ON) {
        DebugLog("Native Rate Us: Trying to show native rate us.");
        LaunchNativeReview();
        return;
    }
    DebugLog("Native Rate Us: disabled by remote config (" + type + "). Opening store page.");
    OpenStorePage();
}

void RateUsPanel::LaunchNativeReview() {
    GetTransform().SetLocalScale(Engine::Vector3::Zero());  // active, but invisible
    // The ticket is missing when the request failed, has not answered yet, or was already spent by
    // an earlier launch.
    if (!_playReviewInfo || !_reviewManager) {
        OpenStorePage();
        return;
    }
    const Engine::PlayReviewInfo ticket = *_playReviewInfo;
    Engine::Ref<RateUsPanel> self(this);
    _reviewManager->LaunchReviewFlow(ticket, [self](Engine::ReviewErrorCode error) {
        RateUsPanel* panel = self.Get();
        if (!panel) return;
        // Cleared on success and failure alike. No new ticket is requested here, so a later high
        // rating opens the store page.
        panel->_playReviewInfo.reset();
        if (error == Engine::ReviewErrorCode::NoError) {
            Back();
            return;
        }
        panel->DebugLog(fmt::format("Native Rate Us: launch error {}. Opening store page.",
                                    Engine::ReviewErrorCodeName(error)));
        panel->OpenStorePage();
    });
}

void RateUsPanel::OpenStorePage() {
    // Checked again because a launch callback arrives later than the click that passed the same
    // check.
    if (IsClosePending()) return;
    Engine::Application::OpenURL(_googlePlayUrl);
    Back();
}

void RateUsPanel::OnClickBack() {
    if (IsClosePending()) return;
    Back();
    GetGameObject().SetActive(false);
}
