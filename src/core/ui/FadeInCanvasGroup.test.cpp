// The fade-ins of groups and images: from the start value, after the delay,
// to the target over the duration, each time they are enabled.
#include "core/ui/FadeInCanvasGroup.h"

#include <gtest/gtest.h>

#include "core/ui/FadeInImage.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"

namespace {

class FadeInTest : public Engine::Testing::EngineTest {};

// Runs both fades side by side with the same times: they wait until 0.25 s and end at 0.25 + 0.5 =
// 0.75 s.
TEST_F(FadeInTest, EnablingFadesFromTheStartAfterTheDelay) {
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Fade");
    // Kept inactive while the fields are filled in, because OnEnable reads them as soon as the
    // object becomes active.
    go->SetActive(false);
    auto& group = go->AddComponent<Engine::CanvasGroup>();
    auto& fadeGroup = go->AddComponent<FadeInCanvasGroup>();
    fadeGroup._canvasGroup = &group;
    fadeGroup._alphaStart = 0.2f;
    fadeGroup._alphaTarget = 0.8f;
    fadeGroup._duration = 0.5f;
    fadeGroup._delay = 0.25f;
    auto& image = go->AddComponent<Engine::Image>();
    auto& fadeImage = go->AddComponent<FadeInImage>();
    fadeImage._image = &image;
    fadeImage._colorStart = Engine::Color(1, 0, 0, 0);
    fadeImage._colorTarget = Engine::Color(0, 0, 1, 1);
    fadeImage._duration = 0.5f;
    fadeImage._delay = 0.25f;
    // The second pass shows that a finished fade starts again from its start value.
    for (int enable = 0; enable < 2; ++enable) {
        // A full alpha beforehand proves that enabling resets it to 0.2.
        group.SetAlpha(1.0f);
        go->SetActive(true);
        EXPECT_FLOAT_EQ(group.Alpha(), 0.2f) << enable;
        EXPECT_EQ(image.GetColor(), Engine::Color(1, 0, 0, 0)) << enable;
        // 0.2 s is still inside the delay of 0.25 s, so nothing may have moved.
        StepSeconds(0.2f);
        EXPECT_FLOAT_EQ(group.Alpha(), 0.2f) << "still waiting, enable " << enable;
        // The total is now 0.8 s, past the end at 0.75 s, so both targets must be reached.
        StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(group.Alpha(), 0.8f) << enable;
        EXPECT_EQ(image.GetColor(), Engine::Color(0, 0, 1, 1)) << enable;
        go->SetActive(false);
    }
}

}  // namespace
