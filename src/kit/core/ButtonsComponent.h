#pragma once
// A group of buttons where the clicked one shows the selected image and the
// others the normal one (the debug panel's tab row).
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace OrvantSDK {

class ButtonsComponent : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Button>> _buttons;
    Engine::SpritePtr _selectedSprite;
    Engine::SpritePtr _normalSprite;

    void Start() override {
        for (size_t i = 0; i < _buttons.size(); ++i)
            if (_buttons[i]) _buttons[i]->OnClick().AddListener(*this, [this, i] { Select(int(i)); });
    }
    // Shows the selected image on button `index` and the normal one on the others.
    void Select(int index) {
        for (size_t i = 0; i < _buttons.size(); ++i) {
            if (!_buttons[i]) continue;
            if (auto* image = _buttons[i]->GetComponent<Engine::Image>())
                image->SetSprite(int(i) == index ? _selectedSprite : _normalSprite);
        }
    }
};

}  // namespace OrvantSDK
