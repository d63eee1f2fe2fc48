#pragma once
// Writes one object graph (values taken inline, see SerialValue) as a message
// of the binary serialisation format: the stream header, the game's library,
// one record per object (class metadata written once per class, later objects
// of the class as ClassWithId), texts written once and referenced after that,
// runs of nulls in arrays compressed, and the message end.
#include <map>
#include <string>
#include <unordered_map>

#include "engine/storage/SerialValue.h"

namespace Engine {

class NrbfWriter {
public:
    // The bytes of a message whose root is `root` (an object).
    static std::string Write(const SerialValue& root);

private:
    void Value(const SerialValue& v, int32_t forcedId = 0);
    void Object(const SerialValue& v, int32_t id);
    void Elements(const std::vector<SerialValue>& items);
    void EnsureLibrary();
    bool NeedsLibrary(const RecordSchema& schema) const;
    void Byte(uint8_t b) { _out.push_back(char(b)); }
    void Int32(int32_t v);
    void Bits(uint64_t bits, int size);
    void Text(const std::string& s);
    int32_t NextId() { return _nextId++; }

    std::string _out;
    int32_t _nextId = 2;  // 1 is the root
    int32_t _libraryId = 0;
    std::unordered_map<const RecordSchema*, int32_t> _metadata;
    std::unordered_map<std::string, int32_t> _strings;
};

}  // namespace Engine
