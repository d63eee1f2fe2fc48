/*
 * Builds a PNG in memory by filtering each row, compressing all rows as one zlib stream and
 * wrapping the result in chunks, then hands the finished bytes to the file write in one go.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include "engine/storage/AtomicFile.h"

namespace Engine::Render {
namespace {
void PutUint32(std::string& out, uint32_t v) {
    // Highest byte first, as PNG wants: 90 goes out as 00 00 00 5a.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xffu));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    PutUint32(out, uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    // The checksum covers the type and the data, but not the length in front of them.
    PutUint32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}
}  // namespace

std::string PngWriter::Encode(const Framebuffer& picture) {
    const int w = picture.Width(), h = picture.Height();
    // Each row: the "sub" filter (each byte minus the one of the pixel to its left).
    std::string raw;
    raw.reserve(size_t(h) * (size_t(w) * 3 + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(char(1));
        // Nothing lies left of a row's first pixel, so that one is stored unchanged. Differences
        // wrap at 256: a byte going from 10 to 5 is stored as 251.
        uint32_t left = 0;
        for (int x = 0; x < w; ++x) {
            uint32_t p = picture.Pixel(x, y);
            for (int shift : {16, 8, 0}) raw.push_back(char(((p >> shift) - (left >> shift)) & 0xffu));
            left = p;
        }
    }
    // Room for the worst case; compress2 then overwrites `size` with the length really used.
    uLongf size = compressBound(uLong(raw.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              uLong(raw.size()), 6);
    packed.resize(size);

    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutUint32(header, uint32_t(w));
    PutUint32(header, uint32_t(h));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no interlace
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", "");
    return out;
}

bool PngWriter::Write(const Framebuffer& picture, const std::string& path, std::string* error) {
    return AtomicFile::Write(path, Encode(picture), error);
}

}  // namespace Engine::Render
