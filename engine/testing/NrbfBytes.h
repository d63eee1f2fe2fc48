#pragma once
// Messages of the save-file format assembled byte by byte, for tests: each
// call appends one field in the format's little-endian layout.
#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/storage/RecordRegistry.h"

namespace Engine::Testing {

struct NrbfBytes {
    std::string s;

    NrbfBytes& B(uint8_t v) {
        s.push_back(char(v));
        return *this;
    }
    NrbfBytes& I(int32_t v) { return Raw(uint32_t(v), 4); }
    NrbfBytes& F(float v) { return Raw(std::bit_cast<uint32_t>(v), 4); }
    // A DateTime: ticks in the low 62 bits, the kind in the top two.
    NrbfBytes& D(const DateTime& t) {
        return Raw((uint64_t(t.Ticks()) & ((uint64_t(1) << 62) - 1)) | (uint64_t(t.Kind()) << 62), 8);
    }
    // A length-prefixed text (7 bits a byte, low bits first).
    NrbfBytes& T(const std::string& text) {
        uint32_t n = uint32_t(text.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            B(n ? b | 0x80 : b);
        } while (n);
        s += text;
        return *this;
    }
    // SerializedStreamHeader: root id 1, no headers, version 1.0.
    NrbfBytes& Header() { return B(0).I(1).I(-1).I(1).I(0); }
    // BinaryLibrary.
    NrbfBytes& Library(int32_t id = 2, const std::string& name = RecordRegistry::LIBRARY_NAME) {
        return B(12).I(id).T(name);
    }
    // BinaryObjectString, MemberReference, ObjectNull, MessageEnd.
    NrbfBytes& Str(int32_t id, const std::string& text) { return B(6).I(id).T(text); }
    NrbfBytes& Ref(int32_t id) { return B(9).I(id); }
    NrbfBytes& Null() { return B(10); }
    NrbfBytes& End() { return B(11); }

private:
    NrbfBytes& Raw(uint64_t bits, int size) {
        for (int i = 0; i < size; ++i) s.push_back(char((bits >> (8 * i)) & 0xFF));
        return *this;
    }
};

}  // namespace Engine::Testing
