/*
 * Filters praise events by whether the bar object is active in the hierarchy: PraisePlay tests it
 * once as the event arrives, while Update tests it each frame to set the alpha, so a praise
 * already playing turns invisible when the bar appears.
 */
#include "core/flow/PraisePopUpPanel.h"

#include "core/flow/GameEvents.h"
#include "core/ui/HudTrace.h"

bool PraisePopUpPanel::BarShown() const {
    const Engine::GameObject* bar = _panelBar.Get();
    return bar && bar->ActiveInHierarchy();
}

void PraisePopUpPanel::PraisePlay(const std::string& text, Engine::Vector3 position) {
    // Returning here keeps a dropped praise out of the last text, the count and the trace.
    if (BarShown()) return;
    if (Engine::Text* label = _textPraise.Get()) label->SetText(text);
    if (_panelBar)
        if (Engine::RectTransform* rect = _rectTransformPraise.Get()) rect->SetAnchoredPosition3D(position);
    if (Engine::Animator* animator = _animatorPraise.Get()) animator->SetTrigger("play");
    _lastText = text;
    _lastPosition = position;
    ++_praiseCount;
    Modules::UI::HudTrace::Praise(text);
}

void PraisePopUpPanel::Start() {
    _subscriptions += GameEvents::OnPraisePlay.Subscribe(
        [this](std::string text, Engine::Vector3 position) { PraisePlay(text, position); });
}

void PraisePopUpPanel::Update() {
    // With no bar panel the alpha stays as the scene set it.
    if (!_panelBar) return;
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(BarShown() ? 0.0f : 1.0f);
}

void PraisePopUpPanel::OnDestroy() {
    // The handler captures this, so it must not outlive the panel.
    _subscriptions.Clear();
}
