#pragma once
// Text labels drawn with SDL2_ttf in one TrueType font (DejaVu Sans from
// Debian's fonts-dejavu-core unless set). Fonts are opened once per pixel size.
// Without the font library or the font file nothing is drawn and one warning
// is logged.
#include <map>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Framebuffer.h"
#include "engine/ui/TextAnchor.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine::Render {

class TextRasterizer {
public:
    static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit TextRasterizer(std::string fontFile = DEFAULT_FONT);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Whether text can be drawn (the library started and the font opened).
    bool Ready();
    // Lines of text at `pixelSize`, placed in `rect` (pixels, top-left origin) by `alignment`.
    void Draw(Framebuffer& target, const std::vector<std::string>& lines, float pixelSize, const Rect& rect,
              TextAnchor alignment, const Color& colour);

private:
    TTF_Font* FontOfSize(int pixels);
    std::string _fontFile;
    bool _started = false;
    bool _failed = false;
    std::map<int, TTF_Font*> _fonts;
};

}  // namespace Engine::Render
