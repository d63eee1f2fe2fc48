/*
 * Walks the root canvases and paints each object's images, then its texts, then its children, so
 * later drawing covers earlier. Rectangles come in screen pixels measured from the bottom and are
 * converted to the target's size and top-down rows just before painting. Opacity travels down the
 * recursion by value, so a group affects its own subtree and not its siblings.
 */
#include "engine/render/CanvasRenderer.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::Render {
namespace {
// A screen rectangle (pixels, bottom-left origin) in the picture's pixels (top-left origin).
Rect ToPicture(const Framebuffer& target, const Rect& screen) {
    // The target may differ in size from the screen. For a 1920x1080 screen and a 960x540 target,
    // screen y from 100 to 200 becomes rows 440 to 490: the upper edge, YMax, turns into the
    // smaller row.
    float sx = float(target.Width()) / float(Screen::Width());
    float sy = float(target.Height()) / float(Screen::Height());
    return Rect::MinMaxRect(screen.XMin() * sx, float(target.Height()) - screen.YMax() * sy,
                            screen.XMax() * sx, float(target.Height()) - screen.YMin() * sy);
}

// The filled share of an image's rectangle.
Rect Filled(const Image& image, Rect r) {
    if (image.ImageType() != Image::Type::Filled) return r;
    float share = image.FillAmount();
    if (image.GetFillMethod() == Image::FillMethod::Horizontal) {
        float w = r.Width() * share;
        return image.FillOrigin() == 1 ? Rect::MinMaxRect(r.XMax() - w, r.YMin(), r.XMax(), r.YMax())
                                       : Rect::MinMaxRect(r.XMin(), r.YMin(), r.XMin() + w, r.YMax());
    }
    // Rows grow downwards here, so origin 1 keeps the part at YMin, the top, and any other origin
    // fills up from the bottom.
    float h = r.Height() * share;
    return image.GetFillMethod() == Image::FillMethod::Vertical && image.FillOrigin() == 1
               ? Rect::MinMaxRect(r.XMin(), r.YMin(), r.XMax(), r.YMin() + h)
               : Rect::MinMaxRect(r.XMin(), r.YMax() - h, r.XMax(), r.YMax());
}
}  // namespace

void CanvasRenderer::Draw(Framebuffer& target) {
    for (Canvas* canvas : Canvas::RootCanvases()) {
        if (!canvas->IsActiveAndEnabled() || canvas->RenderMode() == RenderMode::WorldSpace) continue;
        DrawObject(target, canvas->GetTransform(), 1.0f);
    }
}

void CanvasRenderer::DrawObject(Framebuffer& target, Transform& transform, float alpha) {
    GameObject& go = transform.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
    for (const CanvasGroup* group : go.GetComponents<CanvasGroup>())
        if (group->IsActiveAndEnabled()) alpha *= group->Alpha();
    // Factors below can only multiply zero, so the whole subtree is skipped.
    if (alpha <= 0.0f) return;
    auto* rect = go.GetComponent<RectTransform>();
    // An object without a rectangle paints nothing itself, yet its children are still visited.
    if (rect) {
        for (const Image* image : go.GetComponents<Image>()) {
            if (!image->IsActiveAndEnabled()) continue;
            Color c = image->GetColor();
            Rect r = Filled(*image, ToPicture(target, rect->WorldRect()));
            target.FillRect(r.XMin(), r.YMin(), r.XMax(), r.YMax(), Color(c.r, c.g, c.b, c.a * alpha));
        }
        for (const Text* text : go.GetComponents<Text>()) {
            if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
            Rect r = ToPicture(target, rect->WorldRect());
            Canvas* canvas = text->GetCanvas();
            // Lines are broken at the unscaled size against the unscaled width, and only the drawn
            // size is scaled: size 20 with canvas factor 1.5 on a half-height target is drawn at
            // 15 pixels.
            float scale =
                (canvas ? canvas->ScaleFactor() : 1.0f) * float(target.Height()) / float(Screen::Height());
            float size = text->EffectiveFontSize();
            Color c = text->GetColor();
            _text.Draw(target, text->Lines(size, rect->GetRect().Width()), size * scale, r, text->Alignment(),
                       Color(c.r, c.g, c.b, c.a * alpha));
        }
    }
    for (Transform* child : transform.Children()) DrawObject(target, *child, alpha);
}

}  // namespace Engine::Render
