#pragma once
// Draws the interface on top of the scene: every live screen-space root
// canvas, bottom first, its objects in hierarchy order (later siblings and
// children on top). An image is a rectangle in its colour (a filled image
// only its filled share, horizontally or vertically; radial fills by the
// share of their height), a text label its lines through the TextRasterizer.
// Canvas groups multiply their alpha into everything below them.
#include "engine/render/Framebuffer.h"
#include "engine/render/TextRasterizer.h"

namespace Engine {
class Transform;
}

namespace Engine::Render {

class CanvasRenderer {
public:
    explicit CanvasRenderer(TextRasterizer& text) : _text(text) {}
    void Draw(Framebuffer& target);

private:
    void DrawObject(Framebuffer& target, Transform& transform, float alpha);
    TextRasterizer& _text;
};

}  // namespace Engine::Render
