#pragma once
// A whole frame as the player sees it: the scene from the main camera, then
// the interface on top.
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/TextRasterizer.h"

namespace Engine::Render {

class FrameRenderer {
public:
    explicit FrameRenderer(std::string fontFile = TextRasterizer::DEFAULT_FONT)
        : _text(std::move(fontFile)), _canvas(_text) {}
    void Draw(Framebuffer& target);

private:
    TextRasterizer _text;
    CanvasRenderer _canvas;
};

}  // namespace Engine::Render
