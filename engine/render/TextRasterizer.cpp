/*
 * Draws lines of text by letting SDL_ttf render each one in white, tinting the glyphs and blending
 * them into the picture. The library starts and fonts open on first use, with one font kept per
 * pixel size. The first failure is logged and remembered, and from then on drawing does nothing.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine::Render {

TextRasterizer::TextRasterizer(std::string fontFile) : _fontFile(std::move(fontFile)) {}

TextRasterizer::~TextRasterizer() {
    // Fonts must be closed before the library that owns them shuts down, and it is shut down only
    // if it was started here.
    for (auto& [size, font] : _fonts) TTF_CloseFont(font);
    if (_started) TTF_Quit();
}

bool TextRasterizer::Ready() {
    if (_failed) return false;
    if (!_started) {
        if (TTF_Init() != 0) {
            Log::Warningf("Text is not drawn: the font library did not start ({})", TTF_GetError());
            _failed = true;
            return false;
        }
        _started = true;
    }
    // Opening one ordinary size shows whether the font file can be used; that font stays cached.
    return FontOfSize(16) != nullptr;
}

TTF_Font* TextRasterizer::FontOfSize(int pixels) {
    // Clamped before the lookup, so sizes of 1 and 3 share the font cached under 4.
    pixels = std::clamp(pixels, 4, 512);
    if (auto found = _fonts.find(pixels); found != _fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(_fontFile.c_str(), pixels);
    if (!font) {
        Log::Warningf("Text is not drawn: the font {} cannot be opened ({})", _fontFile, TTF_GetError());
        // One size that fails to open stops all later text, because Ready checks this flag first;
        // it also keeps the warning from repeating on each draw.
        _failed = true;
        return nullptr;
    }
    _fonts[pixels] = font;
    return font;
}

void TextRasterizer::Draw(Framebuffer& target, const std::vector<std::string>& lines, float pixelSize,
                          const Rect& rect, TextAnchor alignment, const Color& colour) {
    if (lines.empty() || colour.a <= 0.0f || !Ready()) return;
    TTF_Font* font = FontOfSize(int(std::lround(pixelSize)));
    if (!font) return;
    // The nine anchors count row by row from the top left: 5 gives column 2 and row 1, so
    // right-aligned and vertically centred.
    const int column = int(alignment) % 3, row = int(alignment) / 3;
    const int lineHeight = TTF_FontLineSkip(font);
    const float total = float(lineHeight) * float(lines.size());
    float y = row == 0   ? rect.YMin()
              : row == 1 ? rect.YMin() + (rect.Height() - total) * 0.5f
                         : rect.YMax() - total;
    const SDL_Color white{255, 255, 255, 255};
    for (const std::string& line : lines) {
        // An empty line has nothing to render but still takes its height below.
        if (!line.empty()) {
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), white);
            SDL_Surface* surface =
                rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
            if (surface) {
                // Tint the white glyphs with the label's colour.
                auto* pixels = static_cast<uint32_t*>(surface->pixels);
                // The pitch is in bytes and may include padding, so rows are stepped by it and not
                // by the width.
                const int pitch = surface->pitch / 4;
                // Only the colour bits change. Each pixel's alpha is the glyph's coverage and
                // keeps the edges smooth; the label's own alpha goes to Blend separately.
                const uint32_t tint =
                    Framebuffer::Pack(Color(colour.r, colour.g, colour.b, 1.0f)) & 0x00ffffffu;
                for (int i = 0; i < surface->h; ++i)
                    for (int j = 0; j < surface->w; ++j) {
                        uint32_t& p = pixels[i * pitch + j];
                        p = (p & 0xff000000u) | tint;
                    }
                float x = column == 0   ? rect.XMin()
                          : column == 1 ? rect.XMin() + (rect.Width() - float(surface->w)) * 0.5f
                                        : rect.XMax() - float(surface->w);
                target.Blend(pixels, surface->w, surface->h, pitch, int(std::lround(x)), int(std::lround(y)),
                             colour.a);
                SDL_FreeSurface(surface);
            }
            // The converted surface is a separate copy, so this one is freed even when the
            // conversion failed.
            if (rendered) SDL_FreeSurface(rendered);
        }
        y += float(lineHeight);
    }
}

}  // namespace Engine::Render
