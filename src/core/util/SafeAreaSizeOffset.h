#pragma once
// Keeps a rectangle out of the screen's unsafe strip at the top or the bottom:
// on its first frame it shortens the rectangle by the strip's share and moves it away.
#include "core/util/ScreenSide.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

class SafeAreaSizeOffset : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> _rt;
    ScreenSide _side = ScreenSide::Top;
    void Start() override;
};
