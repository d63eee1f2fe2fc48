#pragma once
// The gym player's own widgets: the bottle count label (optional), the
// fridge's progress bar, the reception desk's progress bar and the full
// badge. On its first frame it hides both bars.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Jolvek {

class PlayerView : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::Text> _textBottle;
    Engine::Ref<Engine::GameObject> _progreesBar;
    Engine::Ref<Engine::GameObject> _progreesBarAdministration;
    Engine::Ref<Engine::GameObject> _maxBar;
    Engine::Ref<Engine::Image> _progreeBarImage;
    Engine::Ref<Engine::Image> _progreeBarAdministarionImage;

    void UpdateUI(const std::string& text);
    void ShowMaxBar() { SetActive(_maxBar, true); }
    void HideMaxBar() { SetActive(_maxBar, false); }
    void ShowProgressBar() { SetActive(_progreesBar, true); }
    void HideProgressBar() { SetActive(_progreesBar, false); }
    void ShowProgressBarAdministartion() { SetActive(_progreesBarAdministration, true); }
    void HideProgressBarAdministartion() { SetActive(_progreesBarAdministration, false); }
    Engine::Image* GetProgressBar() const { return _progreeBarImage.Get(); }
    Engine::Image* GetProgressBarAdministration() const { return _progreeBarAdministarionImage.Get(); }

    void Start() override {
        HideProgressBar();
        HideProgressBarAdministartion();
    }

private:
    static void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
        if (Engine::GameObject* object = go.Get()) object->SetActive(active);
    }
};

}  // namespace Jolvek
