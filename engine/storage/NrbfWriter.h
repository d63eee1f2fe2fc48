#pragma once
// Writes one object graph (a tree of values, see SerialValue) as a message of
// the binary serialisation format, laid out as the platform's binary formatter
// lays it out:
// - the stream header; then the root and every object it refers to, one after
//   the other in the order they were first referred to; a record held by
//   another object is written there as a reference to its id, except a value
//   record (an enumeration, a value record), which is written in place with a
//   negative id; arrays are always referred to;
// - each library record before the first record that needs it: the object's
//   own library, then those of its members in member order;
// - class metadata once per class (and member count), later objects of the
//   class as ClassWithId;
// - each distinct text once, then referred to;
// - runs of nulls in arrays as null-multiple records; the message end.
// Ids count up from 1 as objects, libraries and texts are first met; a text
// met again takes a number too (unless it was the last one met), as the
// formatter's id counter does.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/SerialValue.h"

namespace Engine {

class NrbfWriter {
public:
    // The bytes of a message whose root is `root` (an object).
    static std::string Write(const SerialValue& root);

private:
    struct Pending {
        const SerialValue* value;
        int32_t id;
    };
    struct MetadataKey {
        const RecordSchema* schema;
        size_t members;
        bool operator==(const MetadataKey&) const = default;
    };
    struct MetadataHash {
        size_t operator()(const MetadataKey& k) const {
            return std::hash<const void*>()(k.schema) ^ (k.members * 0x9E3779B97F4A7C15ull);
        }
    };

    void Object(const SerialValue& v, int32_t id);
    void MemberLibraries(const SerialValue& v);
    void ObjectRecord(const SerialValue& v, int32_t id);
    void Array(const SerialValue& v, int32_t id);
    void Member(const SerialValue& v);
    void String(const std::string& text);
    void Elements(const std::vector<SerialValue>& items);
    int32_t Library(const std::string& name);
    void Byte(uint8_t b) { _out.push_back(char(b)); }
    void Int32(int32_t v);
    void Bits(uint64_t bits, int size);
    void Text(std::string_view s);
    int32_t NewId() {
        _previousText = nullptr;
        return _nextId++;
    }

    std::string _out;
    int32_t _nextId = 1;
    const std::string* _previousText = nullptr;
    std::vector<Pending> _pending;
    std::unordered_map<std::string_view, int32_t> _libraries;
    std::unordered_map<MetadataKey, int32_t, MetadataHash> _metadata;
    std::unordered_map<std::string_view, int32_t> _strings;
};

}  // namespace Engine
