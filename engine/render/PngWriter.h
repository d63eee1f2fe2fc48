#pragma once
// Writes a picture as a PNG file (8-bit RGB, compressed with zlib), through
// the engine's atomic file write: a failed write leaves the old file.
#include <string>

#include "engine/render/Framebuffer.h"

namespace Engine::Render {

class PngWriter {
public:
    // The file's bytes.
    static std::string Encode(const Framebuffer& picture);
    // False, with `error` set, when the file cannot be written.
    static bool Write(const Framebuffer& picture, const std::string& path, std::string* error = nullptr);
};

}  // namespace Engine::Render
