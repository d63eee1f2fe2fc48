#pragma once
// Reads one message of the binary serialisation format into a SerialGraph,
// strictly: only the records the save files use; only registered record
// classes of their registered libraries (or the names RecordRegistry maps to
// them), with exactly their registered members and member types (optional
// last members may be left out); every length and count checked against the
// bytes that remain; nesting at most MAX_DEPTH deep, at most MAX_VALUES values
// in all. Bytes after the message end are ignored (a debug line), as the
// format's readers do. Gives nothing, and a message, for anything else.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/storage/SerialGraph.h"

namespace Engine {

class NrbfReader {
public:
    static constexpr int MAX_DEPTH = 32;
    static constexpr int64_t MAX_VALUES = 200'000;

    static std::optional<SerialGraph> Read(std::string_view bytes, std::string* error = nullptr);

private:
    explicit NrbfReader(std::string_view bytes) : _data(bytes) {}
    bool Run();
    // A record in a member or element position; `nulls` gets the count of an ObjectNullMultiple.
    bool RecordValue(SerialValue& out, int depth, int32_t* nulls);
    bool RecordBody(Nrbf::RecordKind kind, int32_t& id, SerialValue& out, int depth);
    bool ClassBody(Nrbf::RecordKind kind, int32_t& id, SerialValue& out, int depth);
    bool ArrayElements(int32_t length, SerialValue& out, int depth);
    bool PrimitiveElements(int32_t length, Nrbf::PrimitiveType type, SerialValue& out);
    bool Library();
    bool MemberTypes(std::vector<Nrbf::MemberType>& types);
    // A library record: the name the file gives and the registered library it stands for.
    struct FileLibrary {
        std::string name;
        std::string registered;
    };
    bool LibraryOf(int32_t id, const FileLibrary*& out);
    bool Count(int32_t n, int64_t minBytesEach, const char* what);

    bool U8(uint8_t& v);
    bool I32(int32_t& v);
    bool BitsOf(int size, uint64_t& v);
    bool Text(std::string& s);
    bool Fail(std::string message);
    size_t Remaining() const { return _data.size() - _pos; }

    std::string_view _data;
    size_t _pos = 0;
    int64_t _values = 0;
    std::string _error;
    SerialGraph _graph;
    std::unordered_map<int32_t, FileLibrary> _libraries;
    struct Metadata {
        const RecordSchema* schema;
        size_t members;
    };
    std::unordered_map<int32_t, Metadata> _metadata;
};

}  // namespace Engine
