#pragma once
// One value of a serialised object graph, between the typed records and the
// bytes: a null, a primitive (its little-endian bits), a text, an object of a
// registered class (its members in schema order; a message may leave out the
// schema's optional last members), an array, or a reference to an object by
// id (the reader turns every record into a reference to the graph's object
// table; the writer takes a tree and lays it out).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/NrbfTypes.h"
#include "engine/storage/RecordSchema.h"

namespace Engine {

struct SerialValue {
    enum class Kind : uint8_t {
        Null,
        Primitive,
        String,
        Object,
        PrimitiveArray,
        StringArray,
        ObjectArray,
        Reference
    };

    Kind kind = Kind::Null;
    Nrbf::PrimitiveType primitive = Nrbf::PrimitiveType::None;  // Primitive, PrimitiveArray elements
    uint64_t bits = 0;                     // Primitive: the value's bits; Reference: the object id
    std::string text;                      // String: the text
    const RecordSchema* schema = nullptr;  // Object: its class; ObjectArray: the element class
                                           // (null for an array of objects); owned by RecordRegistry
    std::vector<SerialValue> items;        // Object: member values; arrays: elements
};

}  // namespace Engine
