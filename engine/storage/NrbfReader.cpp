/*
 * Parses a binary record stream into a SerialGraph in one forward pass. Run checks the header and
 * takes top-level records until the end marker, while RecordBody, ClassBody and RecordValue call
 * each other for nested ones. Objects, arrays and strings met inline go into the graph under their
 * id and leave a reference behind. The methods share the position, the first error, a budget of
 * values, and the tables of libraries and class metadata; later records name entries of these
 * tables by id, so a definition must come before its use.
 */
#include "engine/storage/NrbfReader.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/RecordRegistry.h"

namespace Engine {

using namespace Nrbf;

// The graph leaves the reader only when Run succeeds, so a caller never gets a half-read one. The
// position in the message is where reading stopped, which can lie past the start of the faulty
// record.
std::optional<SerialGraph> NrbfReader::Read(std::string_view bytes, std::string* error) {
    NrbfReader r(bytes);
    if (!r.Run()) {
        if (error) *error = fmt::format("{} (at byte {})", r._error, r._pos);
        return std::nullopt;
    }
    return std::move(r._graph);
}

bool NrbfReader::Fail(std::string message) {
    if (_error.empty()) _error = std::move(message);
    return false;
}

bool NrbfReader::U8(uint8_t& v) {
    v = 0;
    if (Remaining() < 1) return Fail("truncated");
    v = uint8_t(_data[_pos++]);
    return true;
}

// Assembles size bytes, lowest first, into raw bits without sign extension: 01 02 gives 0x0201, or
// 513. size must not exceed 8, or the shift would pass the width of v. On truncation v is 0 and
// the position stays put.
bool NrbfReader::BitsOf(int size, uint64_t& v) {
    v = 0;
    if (Remaining() < size_t(size)) return Fail("truncated");
    v = 0;
    for (int i = 0; i < size; ++i) v |= uint64_t(uint8_t(_data[_pos + size_t(i)])) << (8 * i);
    _pos += size_t(size);
    return true;
}

bool NrbfReader::I32(int32_t& v) {
    uint64_t bits = 0;
    v = 0;
    if (!BitsOf(4, bits)) return false;
    v = int32_t(uint32_t(bits));
    return true;
}

// The length comes first, seven bits per byte with the low group first and the top bit meaning
// that more follow: AC 02 gives 0x2C + (2 << 7) = 300.
bool NrbfReader::Text(std::string& s) {
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t b;
        if (!U8(b)) return false;
        // The fifth byte lands at bit 28, so only its low three bits may be set; this keeps the
        // length below 2^31 and also refuses a sixth byte.
        if (i == 4 && (b & 0xF8)) return Fail("text length out of range");
        length |= uint32_t(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
        if (i == 4) return Fail("text length out of range");
    }
    if (length > Remaining()) return Fail(fmt::format("text of {} bytes with {} left", length, Remaining()));
    s.assign(_data.substr(_pos, length));
    _pos += length;
    return true;
}

// Checks a count from the data before anything is sized by it: n items of at least minBytesEach
// must fit in what is left, so 10 items at 2 bytes need 20. The product is taken in 64 bits so
// that it can't overflow. n is also added to _values, which runs over the whole read.
bool NrbfReader::Count(int32_t n, int64_t minBytesEach, const char* what) {
    if (n < 0) return Fail(fmt::format("negative {}", what));
    if (int64_t(n) * minBytesEach > int64_t(Remaining()))
        return Fail(fmt::format("{} of {} with {} bytes left", what, n, Remaining()));
    _values += n;
    if (_values > MAX_VALUES) return Fail("too many values");
    return true;
}

bool NrbfReader::Run() {
    uint8_t kind;
    int32_t rootId, headerId, major, minor;
    if (!U8(kind)) return false;
    if (kind != uint8_t(RecordKind::SerializedStreamHeader)) return Fail("no stream header");
    if (!I32(rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
    if (major != 1 || minor != 0) return Fail(fmt::format("format version {}.{}", major, minor));
    _graph.SetRootId(rootId);
    for (;;) {
        if (!U8(kind)) return false;
        auto k = RecordKind(kind);
        if (k == RecordKind::MessageEnd) break;
        if (k == RecordKind::BinaryLibrary) {
            if (!Library()) return false;
            continue;
        }
        int32_t id = 0;
        SerialValue v;
        if (!RecordBody(k, id, v, 0)) return false;
        if (!_graph.Add(id, std::move(v))) return Fail(fmt::format("object id {} used twice", id));
    }
    // The root can be looked up only now, since its record may sit anywhere in the stream, even
    // nested in another object.
    const SerialValue* root = _graph.Root();
    if (!root || root->kind != SerialValue::Kind::Object) return Fail("the root is not an object");
    if (Remaining() != 0)
        Log::Debug(fmt::format("save file: {} bytes after the message end ignored", Remaining()));
    return true;
}

bool NrbfReader::Library() {
    int32_t id;
    std::string name;
    if (!I32(id) || !Text(name)) return false;
    auto registered = RecordRegistry::RegisteredLibrary(name);
    if (!registered) return Fail("unknown library " + name);
    // Both names are kept: the file's own one to translate class names, the registered one to
    // compare with a schema's library.
    if (!_libraries.try_emplace(id, FileLibrary{std::move(name), std::move(*registered)}).second)
        return Fail(fmt::format("library id {} used twice", id));
    return true;
}

bool NrbfReader::LibraryOf(int32_t id, const FileLibrary*& out) {
    auto it = _libraries.find(id);
    if (it == _libraries.end()) return Fail(fmt::format("unknown library id {}", id));
    out = &it->second;
    return true;
}

// Reads one member or element. A null or a reference is returned directly, while a record with a
// body is stored in the graph and replaced by a reference to its id. nulls is non-null only for
// array elements, where it receives the length of a run of nulls; other values leave it untouched.
bool NrbfReader::RecordValue(SerialValue& out, int depth, int32_t* nulls) {
    if (depth > MAX_DEPTH) return Fail("nested too deeply");
    if (++_values > MAX_VALUES) return Fail("too many values");
    uint8_t kind;
    if (!U8(kind)) return false;
    while (RecordKind(kind) == RecordKind::BinaryLibrary) {
        if (!Library() || !U8(kind)) return false;
    }
    switch (RecordKind(kind)) {
        case RecordKind::ObjectNull:
            out = SerialValue{};
            return true;
        case RecordKind::MemberReference: {
            int32_t id;
            if (!I32(id)) return false;
            out = SerialValue{};
            out.kind = SerialValue::Kind::Reference;
            // The id is not looked up here, so a reference may name an object that comes later or
            // the one still being read.
            out.bits = uint32_t(id);
            return true;
        }
        case RecordKind::ObjectNullMultiple256:
        case RecordKind::ObjectNullMultiple: {
            if (!nulls) return Fail("a run of nulls outside an array");
            if (RecordKind(kind) == RecordKind::ObjectNullMultiple256) {
                uint8_t n;
                if (!U8(n)) return false;
                *nulls = n;
            } else if (!I32(*nulls)) {
                return false;
            }
            // ArrayElements tells a run from a single value by nulls > 0, so a run of 0 would be
            // taken for one null element.
            if (*nulls < 1) return Fail("empty run of nulls");
            out = SerialValue{};
            return true;
        }
        default: {
            int32_t id = 0;
            SerialValue v;
            if (!RecordBody(RecordKind(kind), id, v, depth)) return false;
            if (!_graph.Add(id, std::move(v))) return Fail(fmt::format("object id {} used twice", id));
            out = SerialValue{};
            out.kind = SerialValue::Kind::Reference;
            out.bits = uint32_t(id);
            return true;
        }
    }
}

// Reads what follows the kind byte and hands back the id; adding the value to the graph is left to
// the caller, after the nested values are in.
bool NrbfReader::RecordBody(RecordKind kind, int32_t& id, SerialValue& out, int depth) {
    switch (kind) {
        case RecordKind::ClassWithId:
        case RecordKind::ClassWithMembersAndTypes:
        case RecordKind::SystemClassWithMembersAndTypes:
            return ClassBody(kind, id, out, depth);
        case RecordKind::BinaryObjectString:
            out.kind = SerialValue::Kind::String;
            return I32(id) && Text(out.text);
        case RecordKind::ArraySinglePrimitive: {
            int32_t length;
            uint8_t type;
            if (!I32(id) || !I32(length) || !U8(type)) return false;
            return PrimitiveElements(length, PrimitiveType(type), out);
        }
        case RecordKind::ArraySingleString:
        case RecordKind::ArraySingleObject: {
            int32_t length;
            if (!I32(id) || !I32(length)) return false;
            bool strings = kind == RecordKind::ArraySingleString;
            out.kind = strings ? SerialValue::Kind::StringArray : SerialValue::Kind::ObjectArray;
            return ArrayElements(length, out, depth);
        }
        case RecordKind::BinaryArray: {
            uint8_t arrayKind, type;
            int32_t rank, length;
            if (!I32(id) || !U8(arrayKind) || !I32(rank)) return false;
            if (BinaryArrayKind(arrayKind) != BinaryArrayKind::Single || rank != 1)
                return Fail("only single-dimension arrays are read");
            if (!I32(length) || !U8(type)) return false;
            switch (BinaryType(type)) {
                case BinaryType::Primitive: {
                    uint8_t p;
                    return U8(p) && PrimitiveElements(length, PrimitiveType(p), out);
                }
                case BinaryType::String:
                    out.kind = SerialValue::Kind::StringArray;
                    return ArrayElements(length, out, depth);
                case BinaryType::Class:
                case BinaryType::SystemClass: {
                    std::string name;
                    if (!Text(name)) return false;
                    const FileLibrary* library = nullptr;
                    if (BinaryType(type) == BinaryType::Class) {
                        int32_t libraryId;
                        if (!I32(libraryId) || !LibraryOf(libraryId, library)) return false;
                    }
                    name = RecordRegistry::RegisteredClassName(name, library ? library->name : "");
                    out.schema = RecordRegistry::Find(name);
                    if (!out.schema) return Fail("unregistered class " + name);
                    if (out.schema->library != (library ? library->registered : ""))
                        return Fail("class " + name + " of another library");
                    out.kind = SerialValue::Kind::ObjectArray;
                    return ArrayElements(length, out, depth);
                }
                default:
                    return Fail(fmt::format("array element type {}", type));
            }
        }
        default:
            return Fail(fmt::format("unexpected record {}", int(kind)));
    }
}

bool NrbfReader::PrimitiveElements(int32_t length, PrimitiveType type, SerialValue& out) {
    int size = PrimitiveSize(type);
    // A size of 0 must be refused before Count, where it would let any length through the byte
    // check.
    if (size == 0) return Fail(fmt::format("unsupported primitive type {}", int(type)));
    if (!Count(length, size, "array length")) return false;
    out.kind = SerialValue::Kind::PrimitiveArray;
    out.primitive = type;
    out.items.resize(size_t(length));
    for (auto& item : out.items) {
        item.kind = SerialValue::Kind::Primitive;
        item.primitive = type;
        // The result can be ignored because Count has already shown that length * size bytes are
        // left.
        BitsOf(size, item.bits);
    }
    return true;
}

bool NrbfReader::ArrayElements(int32_t length, SerialValue& out, int depth) {
    // Elements take a byte each at least, except runs of nulls: those count against MAX_VALUES.
    if (length < 0) return Fail("negative array length");
    if (int64_t(length) > MAX_VALUES - _values) return Fail(fmt::format("array length {}", length));
    // Reserves no more than the bytes left, since the length is only a claim so far; if runs of
    // nulls need more room, the vector grows as they arrive.
    out.items.reserve(std::min<size_t>(size_t(length), Remaining()));
    while (out.items.size() < size_t(length)) {
        int32_t nulls = 0;
        SerialValue v;
        if (!RecordValue(v, depth + 1, &nulls)) return false;
        if (nulls > 0) {
            // With length 5 and 3 items read, a run of 2 fits and a run of 3 fails. Checking
            // before the resize keeps the array within its length.
            if (int64_t(nulls) > int64_t(length) - int64_t(out.items.size()))
                return Fail("run of nulls past the end");
            if (!Count(nulls, 0, "run of nulls")) return false;
            out.items.resize(out.items.size() + size_t(nulls));
            continue;
        }
        out.items.push_back(std::move(v));
    }
    return true;
}

// Two passes follow the layout: one kind byte for each member, then the details of the kinds that
// have them. For a primitive, a string and a class, that is three kind bytes, then a primitive
// type byte, nothing, and a name with a library id.
bool NrbfReader::MemberTypes(std::vector<MemberType>& types) {
    for (auto& t : types) {
        uint8_t b;
        if (!U8(b)) return false;
        if (b > uint8_t(BinaryType::PrimitiveArray)) return Fail(fmt::format("member type {}", b));
        t.binary = BinaryType(b);
    }
    for (auto& t : types) {
        switch (t.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                uint8_t p;
                if (!U8(p)) return false;
                t.primitive = PrimitiveType(p);
                break;
            }
            case BinaryType::SystemClass:
                if (!Text(t.className)) return false;
                t.className = RecordRegistry::RegisteredClassName(t.className, "");
                break;
            case BinaryType::Class: {
                int32_t libraryId;
                const FileLibrary* library = nullptr;
                if (!Text(t.className) || !I32(libraryId) || !LibraryOf(libraryId, library)) return false;
                t.className = RecordRegistry::RegisteredClassName(t.className, library->name);
                t.library = library->registered;
                break;
            }
            default:
                break;
        }
    }
    return true;
}

// Reads either form of an object: ClassWithId reuses the schema and member count of an earlier
// record, while the others spell out names and types, which must match a registered schema before
// a value is read.
bool NrbfReader::ClassBody(RecordKind kind, int32_t& id, SerialValue& out, int depth) {
    const RecordSchema* schema = nullptr;
    size_t count = 0;
    if (kind == RecordKind::ClassWithId) {
        int32_t metadataId;
        if (!I32(id) || !I32(metadataId)) return false;
        auto it = _metadata.find(metadataId);
        if (it == _metadata.end()) return Fail(fmt::format("no class metadata with id {}", metadataId));
        schema = it->second.schema;
        count = it->second.members;
    } else {
        std::string name;
        int32_t n;
        if (!I32(id) || !Text(name) || !I32(n)) return false;
        // A member needs at least 2 bytes, a length byte for its name and a kind byte, so the
        // vectors below stay in proportion to the input.
        if (!Count(n, 2, "member count")) return false;
        count = size_t(n);
        std::vector<std::string> names(count);
        for (auto& member : names)
            if (!Text(member)) return false;
        std::vector<MemberType> types(count);
        if (!MemberTypes(types)) return false;
        const FileLibrary* library = nullptr;
        if (kind == RecordKind::ClassWithMembersAndTypes) {
            int32_t libraryId;
            if (!I32(libraryId) || !LibraryOf(libraryId, library)) return false;
        }
        name = RecordRegistry::RegisteredClassName(name, library ? library->name : "");
        schema = RecordRegistry::Find(name);
        if (!schema) return Fail("unregistered class " + name);
        if (schema->SystemClass() != (kind == RecordKind::SystemClassWithMembersAndTypes))
            return Fail("class " + name + " in the wrong kind of record");
        if (library && schema->library != library->registered)
            return Fail("class " + name + " of another library");
        // Optional members can be missing only at the end, because the loop below compares by
        // position: with 5 members in the schema, 2 of them optional, counts 3 to 5 pass.
        if (count > schema->members.size() || count + schema->optionalMembers < schema->members.size())
            return Fail(fmt::format("class {} with {} members", name, count));
        for (size_t i = 0; i < count; ++i)
            if (names[i] != schema->members[i].name || types[i] != schema->members[i].type)
                return Fail(fmt::format("class {}: member {} does not match", name, names[i]));
        // Stored before the values are read, so that a nested object of the same class can already
        // refer to it by ClassWithId. The count goes with it, as such an object leaves out the
        // same members.
        if (!_metadata.emplace(id, Metadata{schema, count}).second)
            return Fail(fmt::format("class metadata id {} used twice", id));
    }
    out.kind = SerialValue::Kind::Object;
    out.schema = schema;
    out.items.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const MemberType& type = schema->members[i].type;
        // A primitive member is bare bytes whose type the schema gives; other members start with a
        // record kind byte and may nest, hence depth + 1.
        if (type.binary == BinaryType::Primitive) {
            int size = PrimitiveSize(type.primitive);
            if (size == 0) return Fail("unsupported primitive member");
            out.items[i].kind = SerialValue::Kind::Primitive;
            out.items[i].primitive = type.primitive;
            if (!BitsOf(size, out.items[i].bits)) return false;
        } else if (!RecordValue(out.items[i], depth + 1, nullptr)) {
            return false;
        }
    }
    return true;
}

}  // namespace Engine
