#pragma once
// The gameplay panel's praise pop-up: it shows the praise texts of
// GameEvents.OnPraisePlay (heard from its first frame until it is destroyed).
// While the bar panel's object is shown a praise is dropped and the pop-up is
// invisible; otherwise the text goes on the label, the pop-up moves to the
// given anchored position (only when a bar panel is set) and its animator
// gets the trigger "play".
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class PraisePopUpPanel : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::Text> _textPraise;
    Engine::Ref<Engine::Animator> _animatorPraise;
    Engine::Ref<Engine::RectTransform> _rectTransformPraise;
    Engine::Ref<Engine::GameObject> _panelBar;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;

    void PraisePlay(const std::string& text, Engine::Vector3 position);
    // The last praise shown (not one that was dropped) and how many were shown.
    const std::string& LastText() const { return _lastText; }
    Engine::Vector3 LastPosition() const { return _lastPosition; }
    int PraiseCount() const { return _praiseCount; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool BarShown() const;

    std::string _lastText;
    Engine::Vector3 _lastPosition{};
    int _praiseCount = 0;
    Engine::Subscriptions _subscriptions;
};
