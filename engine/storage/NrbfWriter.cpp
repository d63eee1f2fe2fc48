/*
 * Turns a tree of SerialValue into the bytes of one message, appending as it goes and never going
 * back to patch earlier bytes. Write puts the root in a queue; Object and Array write one queued
 * value, while Member writes a value in place or queues it and writes only a reference. New ids
 * come from one counter, so the order of the calls decides the numbers, and moving a call changes
 * the bytes. The maps of libraries, classes and texts live for one message and decide whether a
 * thing is written out or only referred to.
 */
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
    int32_t rootId = w.NewId();
    w.Byte(uint8_t(RecordKind::SerializedStreamHeader));
    w.Int32(rootId);
    w.Int32(-1);  // header id
    w.Int32(1);   // major version
    w.Int32(0);   // minor version
    w._pending.push_back({&root, rootId});
    // The loop goes by index and copies each entry, because Object and Array can push to _pending
    // and so move its storage. The size is read again each time round, so entries added on the way
    // are written too.
    for (size_t next = 0; next < w._pending.size(); ++next) {
        Pending p = w._pending[next];
        if (p.value->kind == SerialValue::Kind::Object)
            w.Object(*p.value, p.id);
        else
            w.Array(*p.value, p.id);
    }
    w.Byte(uint8_t(RecordKind::MessageEnd));
    // _out is a member of w, not a local of its own, so without the move the return would copy the
    // whole message.
    return std::move(w._out);
}

void NrbfWriter::Int32(int32_t v) {
    Bits(uint32_t(v), 4);
}

// Takes the low `size` bytes of the value, lowest first, whatever the byte order of the machine.
// The size can be at most 8, the length of the buffer. Int32(300) gives 2C 01 00 00.
void NrbfWriter::Bits(uint64_t bits, int size) {
    char buffer[8];
    for (int i = 0; i < size; ++i) buffer[i] = char((bits >> (8 * i)) & 0xFF);
    _out.append(buffer, size_t(size));
}

void NrbfWriter::Text(std::string_view s) {
    // Length prefix: 7 bits a byte, low bits first, high bit set while more follow.
    uint32_t n = uint32_t(s.size());
    // A length of 200 gives C8 01: the low 7 bits are 72, and the high bit is set because 1
    // remains. The body runs once even for an empty text, which becomes the single byte 0.
    do {
        uint8_t b = n & 0x7F;
        n >>= 7;
        Byte(n ? uint8_t(b | 0x80) : b);
    } while (n);
    _out.append(s);
}

// Gives the id of a library and, the first time, writes its record straight to the output. A
// caller must therefore name a library before it starts a record of its own. The map keys are
// views of the names passed in, so those strings have to outlive the writer.
int32_t NrbfWriter::Library(const std::string& name) {
    if (name.empty()) return 0;
    auto it = _libraries.find(name);
    if (it != _libraries.end()) return it->second;
    int32_t id = NewId();
    _libraries.emplace(name, id);
    Byte(uint8_t(RecordKind::BinaryLibrary));
    Int32(id);
    Text(name);
    return id;
}

void NrbfWriter::String(const std::string& text) {
    auto it = _strings.find(text);
    if (it != _strings.end()) {
        // If skin_03 is met again after Bo with the counter at 16, the counter goes to 17 while
        // the reference still carries the first id. NewId clears _previousText, so a text repeated
        // right after a queued object takes a number too.
        if (_previousText != &text && (!_previousText || *_previousText != text)) ++_nextId;
        _previousText = &text;
        Byte(uint8_t(RecordKind::MemberReference));
        Int32(it->second);
        return;
    }
    int32_t id = NewId();
    _previousText = &text;
    _strings.emplace(text, id);
    Byte(uint8_t(RecordKind::BinaryObjectString));
    Int32(id);
    Text(text);
}

// An object in its own place in the stream: its library first.
void NrbfWriter::Object(const SerialValue& v, int32_t id) {
    Library(v.schema->library);
    ObjectRecord(v, id);
}

// Runs before the first byte of the object's record, which later needs only the ids. A null member
// has no schema to ask, so its declared type gives the library.
void NrbfWriter::MemberLibraries(const SerialValue& v) {
    const auto& members = v.schema->members;
    for (size_t i = 0; i < v.items.size(); ++i) {
        const MemberType& type = members[i].type;
        if (type.binary == BinaryType::Primitive || type.binary == BinaryType::String) continue;
        const SerialValue& m = v.items[i];
        if (m.kind == SerialValue::Kind::Null)
            Library(type.library);
        else if ((m.kind == SerialValue::Kind::Object || m.kind == SerialValue::Kind::ObjectArray) &&
                 m.schema)
            Library(m.schema->library);
    }
}

void NrbfWriter::ObjectRecord(const SerialValue& v, int32_t id) {
    const RecordSchema& schema = *v.schema;
    const size_t count = v.items.size();
    // Only members at the end can be missing: with four members, one of them optional, counts 3
    // and 4 pass. Adding on the left avoids a subtraction that could wrap below zero.
    if (count > schema.members.size() || count + schema.optionalMembers < schema.members.size())
        throw std::logic_error("member count of " + schema.className);
    MemberLibraries(v);
    // The count is part of the key because a later object can borrow only metadata that lists the
    // same members. The stored id is that of the first such object, and is negative for a value
    // record.
    auto [known, added] = _metadata.try_emplace({&schema, count}, id);
    if (!added) {
        Byte(uint8_t(RecordKind::ClassWithId));
        Int32(id);
        Int32(known->second);
    } else {
        Byte(uint8_t(schema.SystemClass() ? RecordKind::SystemClassWithMembersAndTypes
                                          : RecordKind::ClassWithMembersAndTypes));
        Int32(id);
        Text(schema.className);
        Int32(int32_t(count));
        for (size_t i = 0; i < count; ++i) Text(schema.members[i].name);
        for (size_t i = 0; i < count; ++i) Byte(uint8_t(schema.members[i].type.binary));
        for (size_t i = 0; i < count; ++i) {
            const MemberType& type = schema.members[i].type;
            switch (type.binary) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    Byte(uint8_t(type.primitive));
                    break;
                case BinaryType::SystemClass:
                    Text(type.className);
                    break;
                case BinaryType::Class:
                    Text(type.className);
                    // The library has to be known by now, or its record would land in the middle
                    // of this one.
                    Int32(Library(type.library));
                    break;
                default:
                    break;
            }
        }
        if (!schema.SystemClass()) Int32(Library(schema.library));
    }
    for (size_t i = 0; i < count; ++i) {
        const MemberType& type = schema.members[i].type;
        // A primitive member is bare bytes without a record byte, since the metadata already gives
        // its type and so its size.
        if (type.binary == BinaryType::Primitive)
            Bits(v.items[i].bits, PrimitiveSize(type.primitive));
        else
            Member(v.items[i]);
    }
}

// A value in a member or element position.
void NrbfWriter::Member(const SerialValue& v) {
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
        case Kind::String:
            String(v.text);
            return;
        case Kind::Object:
            if (v.schema->valueType) {
                // Uses the shared counter: at 3 the id is -3 and the next number is 4. Unlike
                // NewId, this leaves _previousText alone.
                int32_t id = -_nextId++;
                ObjectRecord(v, id);
                return;
            }
            [[fallthrough]];
        case Kind::PrimitiveArray:
        case Kind::StringArray:
        case Kind::ObjectArray: {
            int32_t id = NewId();
            _pending.push_back({&v, id});
            Byte(uint8_t(RecordKind::MemberReference));
            Int32(id);
            return;
        }
    }
}

void NrbfWriter::Array(const SerialValue& v, int32_t id) {
    switch (v.kind) {
        case SerialValue::Kind::PrimitiveArray: {
            int size = PrimitiveSize(v.primitive);
            Byte(uint8_t(RecordKind::ArraySinglePrimitive));
            Int32(id);
            Int32(int32_t(v.items.size()));
            Byte(uint8_t(v.primitive));
            for (auto& item : v.items) Bits(item.bits, size);
            return;
        }
        case SerialValue::Kind::StringArray:
            Byte(uint8_t(RecordKind::ArraySingleString));
            Int32(id);
            Int32(int32_t(v.items.size()));
            Elements(v.items);
            return;
        case SerialValue::Kind::ObjectArray: {
            if (!v.schema) throw std::logic_error("an array of records without their class");
            const RecordSchema& element = *v.schema;
            int32_t library = Library(element.library);
            Byte(uint8_t(RecordKind::BinaryArray));
            Int32(id);
            Byte(uint8_t(BinaryArrayKind::Single));
            Int32(1);  // rank
            Int32(int32_t(v.items.size()));
            Byte(uint8_t(element.SystemClass() ? BinaryType::SystemClass : BinaryType::Class));
            Text(element.className);
            if (!element.SystemClass()) Int32(library);
            Elements(v.items);
            return;
        }
        default:
            throw std::logic_error("not an array");
    }
}

void NrbfWriter::Elements(const std::vector<SerialValue>& items) {
    for (size_t i = 0; i < items.size();) {
        if (items[i].kind != SerialValue::Kind::Null) {
            Member(items[i++]);
            continue;
        }
        size_t run = 0;
        while (i + run < items.size() && items[i + run].kind == SerialValue::Kind::Null) ++run;
        // The short form has one byte for the count, so it ends at 255. A run of 3 gives 0D 03;
        // 256 nulls need the four-byte count.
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

}  // namespace Engine
