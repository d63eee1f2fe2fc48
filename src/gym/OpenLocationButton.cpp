/*
 * Decides whether the gym can be entered and carries out the entry. Each enabling runs UpdateUI(),
 * which compares the runner's level with the gym's and sets the lock that OpenLocation() later
 * reads. The saved tutorial step is shared by both: at 0 it selects the first-visit look, and
 * entering moves it on. CloseMeta() clears the open flag through the subscription made in Start().
 */
#include "gym/OpenLocationButton.h"

#include "core/flow/GameEvents.h"
#include "core/flow/SceneName.h"
#include "core/saves/Saves.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "engine/device/StringFormat.h"
#include "services/EventsAnalytics.h"
#include "services/EventsMetaTutorial.h"

using Modules::Saves::Saves;

namespace Jolvek {

void OpenLocationButton::Start() {
    _closeMeta = GameEvents::OnCloseMeta.Subscribe([this] { CloseMeta(); });
}

void OpenLocationButton::OnEnable() {
    if (Engine::GameObject* finger = _fingerImage.Get()) finger->SetActive(false);
    UpdateUI();
}

Engine::TimerOptions OpenLocationButton::Timer(const char* name) const {
    Engine::TimerOptions options;
    options.name = name;
    options.owner = this;
    return options;
}

void OpenLocationButton::SetSprite(size_t index) {
    // A missing image or a sprite list that is too short leaves the current picture in place.
    if (Engine::Image* image = _imageButton.Get(); image && index < _spriteMeta.size())
        image->SetSprite(_spriteMeta[index]);
}

void OpenLocationButton::UpdateUI() {
    // The button is dead on both paths at first; just the delayed callback of the unlocked path
    // turns it on.
    if (Engine::Button* button = _buttonLocation.Get()) button->SetInteractable(false);
    bool isOldConfig = false;
    const int metaLevel = Saves::GetMetaLevel(isOldConfig);
    // The saved level is compared as it is, but the label adds one. With a gym level of 6, a saved
    // 5 is locked and the label names level 7, while a saved 6 opens the gym.
    if (Saves::LevelComplete().Value() < metaLevel) {
        _isLocked = true;
        if (Engine::GameObject* glass = _fxGlass.Get()) glass->SetActive(false);
        SetSprite(1);
        if (Engine::Text* label = _labelBtn.Get())
            label->SetText(Engine::StringFormat::Format(_requirementLocalized.ToString(),
                                                        std::to_string(metaLevel + 1)));
        // The hints, the tap-to-start object and the faded groups are not touched on the locked
        // path.
        return;
    }
    const bool firstVisit = Saves::BuildTutorialNew().Value() == 0;
    const float alpha = firstVisit ? 0.0f : 1.0f;
    if (firstVisit) {
        Engine::GameObject* hint =
            Saves::OptionalMetaTutor().Value() ? _metaTutorOptional.Get() : _metaTutorOld.Get();
        if (hint) hint->SetActive(true);
        EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP0_GO_TO_GYM);
        // The finger waits 0.7 s, longer than the 0.5 s of the button, so it points at a button
        // that already responds.
        Engine::Timers::After(
            FINGER_DELAY,
            [this] {
                if (Engine::GameObject* finger = _fingerImage.Get()) finger->SetActive(true);
            },
            Timer(CLOSE_META_TIMER));
    } else {
        if (Engine::GameObject* hint = _metaTutorOld.Get()) hint->SetActive(false);
        if (Engine::GameObject* hint = _metaTutorOptional.Get()) hint->SetActive(false);
    }
    if (Engine::GameObject* tap = _tapToStart.Get()) tap->SetActive(!firstVisit);
    if (Engine::CanvasGroup* badge = _shopBadge.Get()) badge->SetAlpha(alpha);
    for (auto& group : _upgradeSkills)
        if (group) group->SetAlpha(alpha);
    _isLocked = false;
    Engine::Timers::After(
        INTERACTABLE_DELAY,
        [this] {
            if (Engine::Button* button = _buttonLocation.Get()) button->SetInteractable(true);
        },
        Timer(OPEN_LOCATION_TIMER));
    if (Engine::GameObject* glass = _fxGlass.Get()) glass->SetActive(true);
    SetSprite(0);
    if (Engine::Text* label = _labelBtn.Get()) label->SetText(_buildLocalized.ToString());
}

void OpenLocationButton::OpenLocation() {
    if (_isLocked || _isOpen) return;
    _isOpen = true;
    // This must run while the step is still 0. The first entry sets the starting bottles and
    // diamonds, and the change to step 1 below keeps a later entry from setting them again.
    if (Saves::BuildTutorialNew().Value() == 0) {
        if (MetaConfig* config = _metaConfig.Get()) {
            config->SetBottleMachineStart(config->BottleMachineDefault());
            Saves::DiamondCurrency().SetValue(config->DiamondStart());
        }
        EventsMetaTutorial::ReportStepComplete("step1_gym_enter");
    }
    // The step is read once, so one entry makes at most one move: 0 to 1 or 5 to 6. Other steps
    // stay as they are.
    const int step = Saves::BuildTutorialNew().Value();
    if (step == 0) Saves::BuildTutorialNew().SetValue(1);
    if (step == 5) Saves::BuildTutorialNew().SetValue(6);
    if (EventsAnalytics* analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventMetaEnter();
    if (MyUtilites::LoadAsyncScene* loader = _loadScene.Get()) loader->LoadSceneGame();
}

}  // namespace Jolvek
