// Interface objects driven by tweens.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {
class UiTweenTest : public Testing::EngineTest {};
}  // namespace

// Starts four half-second tweens on one object at once and checks that none disturbs another: the
// group's alpha, the image's fill, its colour alpha and the rectangle's position each land on
// their own end value.
TEST_F(UiTweenTest, FadeFillAndAnchoredPositionReachTheirEnds) {
    auto* go = GameObject::CreateWith<RectTransform>("Panel");
    auto& rect = static_cast<RectTransform&>(go->GetTransform());
    auto& group = go->AddComponent<CanvasGroup>();
    auto& image = go->AddComponent<Image>();
    image.SetFillAmount(0.0f);
    // The cast picks the Fade overload by target interface: here the group's alpha, further down
    // the image's colour.
    Tweens::Fade(static_cast<IAlphaTweenTarget&>(group), 0.0f, 0.5f);
    Tweens::FillAmount(image, 1.0f, 0.5f);
    Tweens::AnchorPos(rect, Vector2(100, 50), 0.5f);
    Tweens::Fade(static_cast<IColorTweenTarget&>(image), 0.25f, 0.5f);
    // 0.25 s is halfway, so the alpha must lie strictly between its ends; the next step brings the
    // total to 0.75 s, past every end.
    StepSeconds(0.25f);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 50.0f);
}
