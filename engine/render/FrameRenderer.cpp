/*
 * Draws the scene first, because the canvases blend over its pixels.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/render/SceneRenderer.h"

namespace Engine::Render {

void FrameRenderer::Draw(Framebuffer& target) {
    SceneRenderer::Draw(target);
    _canvas.Draw(target);
}

}  // namespace Engine::Render
