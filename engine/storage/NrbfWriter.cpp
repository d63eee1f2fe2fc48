#include "engine/storage/NrbfWriter.h"

#include <stdexcept>

#include "engine/storage/RecordRegistry.h"

namespace Engine {

using namespace Nrbf;

std::string NrbfWriter::Write(const SerialValue& root) {
    if (root.kind != SerialValue::Kind::Object || !root.schema)
        throw std::logic_error("the root must be an object");
    NrbfWriter w;
    w._out.reserve(4096);
    w.Byte(uint8_t(RecordKind::SerializedStreamHeader));
    w.Int32(1);   // root id
    w.Int32(-1);  // header id
    w.Int32(1);   // major version
    w.Int32(0);   // minor version
    w.Value(root, 1);
    w.Byte(uint8_t(RecordKind::MessageEnd));
    return std::move(w._out);
}

void NrbfWriter::Int32(int32_t v) {
    Bits(uint32_t(v), 4);
}

void NrbfWriter::Bits(uint64_t bits, int size) {
    char buffer[8];
    for (int i = 0; i < size; ++i) buffer[i] = char((bits >> (8 * i)) & 0xFF);
    _out.append(buffer, size_t(size));
}

void NrbfWriter::Text(const std::string& s) {
    // Length prefix: 7 bits a byte, low bits first, high bit set while more follow.
    uint32_t n = uint32_t(s.size());
    do {
        uint8_t b = n & 0x7F;
        n >>= 7;
        Byte(n ? uint8_t(b | 0x80) : b);
    } while (n);
    _out.append(s);
}

bool NrbfWriter::NeedsLibrary(const RecordSchema& schema) const {
    if (!schema.systemClass) return true;
    for (auto& m : schema.members)
        if (m.type.binary == BinaryType::Class) return true;
    return false;
}

void NrbfWriter::EnsureLibrary() {
    if (_libraryId) return;
    _libraryId = NextId();
    Byte(uint8_t(RecordKind::BinaryLibrary));
    Int32(_libraryId);
    Text(RecordRegistry::LIBRARY_NAME);
}

void NrbfWriter::Value(const SerialValue& v, int32_t forcedId) {
    using Kind = SerialValue::Kind;
    switch (v.kind) {
        case Kind::Null:
            Byte(uint8_t(RecordKind::ObjectNull));
            return;
        case Kind::Reference:
            Byte(uint8_t(RecordKind::MemberReference));
            Int32(int32_t(v.bits));
            return;
        case Kind::Primitive:
            throw std::logic_error("a primitive where a record belongs");
        case Kind::String: {
            auto it = _strings.find(v.text);
            if (it != _strings.end()) {
                Byte(uint8_t(RecordKind::MemberReference));
                Int32(it->second);
                return;
            }
            int32_t id = NextId();
            _strings.emplace(v.text, id);
            Byte(uint8_t(RecordKind::BinaryObjectString));
            Int32(id);
            Text(v.text);
            return;
        }
        case Kind::Object:
            Object(v, forcedId ? forcedId : NextId());
            return;
        case Kind::PrimitiveArray: {
            int size = PrimitiveSize(v.primitive);
            Byte(uint8_t(RecordKind::ArraySinglePrimitive));
            Int32(NextId());
            Int32(int32_t(v.items.size()));
            Byte(uint8_t(v.primitive));
            for (auto& item : v.items) Bits(item.bits, size);
            return;
        }
        case Kind::StringArray:
            Byte(uint8_t(RecordKind::ArraySingleString));
            Int32(NextId());
            Int32(int32_t(v.items.size()));
            Elements(v.items);
            return;
        case Kind::ObjectArray:
            EnsureLibrary();
            Byte(uint8_t(RecordKind::BinaryArray));
            Int32(NextId());
            Byte(uint8_t(BinaryArrayKind::Single));
            Int32(1);  // rank
            Int32(int32_t(v.items.size()));
            Byte(uint8_t(BinaryType::Class));
            Text(v.text);
            Int32(_libraryId);
            Elements(v.items);
            return;
    }
}

void NrbfWriter::Elements(const std::vector<SerialValue>& items) {
    for (size_t i = 0; i < items.size();) {
        if (items[i].kind != SerialValue::Kind::Null) {
            Value(items[i++]);
            continue;
        }
        size_t run = 0;
        while (i + run < items.size() && items[i + run].kind == SerialValue::Kind::Null) ++run;
        if (run == 1) {
            Byte(uint8_t(RecordKind::ObjectNull));
        } else if (run < 256) {
            Byte(uint8_t(RecordKind::ObjectNullMultiple256));
            Byte(uint8_t(run));
        } else {
            Byte(uint8_t(RecordKind::ObjectNullMultiple));
            Int32(int32_t(run));
        }
        i += run;
    }
}

void NrbfWriter::Object(const SerialValue& v, int32_t id) {
    const RecordSchema& schema = *v.schema;
    if (v.items.size() != schema.members.size())
        throw std::logic_error("member count of " + schema.className);
    if (NeedsLibrary(schema)) EnsureLibrary();
    auto known = _metadata.find(&schema);
    if (known != _metadata.end()) {
        Byte(uint8_t(RecordKind::ClassWithId));
        Int32(id);
        Int32(known->second);
    } else {
        _metadata.emplace(&schema, id);
        Byte(uint8_t(schema.systemClass ? RecordKind::SystemClassWithMembersAndTypes
                                        : RecordKind::ClassWithMembersAndTypes));
        Int32(id);
        Text(schema.className);
        Int32(int32_t(schema.members.size()));
        for (auto& m : schema.members) Text(m.name);
        for (auto& m : schema.members) Byte(uint8_t(m.type.binary));
        for (auto& m : schema.members) {
            switch (m.type.binary) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    Byte(uint8_t(m.type.primitive));
                    break;
                case BinaryType::SystemClass:
                    Text(m.type.className);
                    break;
                case BinaryType::Class:
                    Text(m.type.className);
                    Int32(_libraryId);
                    break;
                default:
                    break;
            }
        }
        if (!schema.systemClass) Int32(_libraryId);
    }
    for (size_t i = 0; i < schema.members.size(); ++i) {
        if (schema.members[i].type.binary == BinaryType::Primitive)
            Bits(v.items[i].bits, PrimitiveSize(schema.members[i].type.primitive));
        else
            Value(v.items[i]);
    }
}

}  // namespace Engine
