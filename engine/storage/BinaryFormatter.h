#pragma once
// Records to and from the bytes of a save file (one object graph of the
// binary serialisation format). The record type must be registered
// (RecordType<T>::Register); Deserialize reads only registered classes,
// checks every length, and gives nothing with a message for anything but a T.
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "engine/storage/RecordType.h"

namespace Engine {

class BinaryFormatter {
public:
    // Throws std::logic_error when T (or a record it holds) is not registered.
    template <class T>
    static std::string Serialize(const T& record) {
        return NrbfWriter::Write(RecordType<T>::Write(record));
    }

    template <class T>
    static std::optional<T> Deserialize(std::string_view bytes, std::string* error = nullptr) {
        if (!RecordType<T>::IsRegistered()) {
            if (error) *error = "record type not registered";
            return std::nullopt;
        }
        auto graph = NrbfReader::Read(bytes, error);
        if (!graph) return std::nullopt;
        BindContext context(&*graph);
        T record{};
        if (!RecordType<T>::Read(*graph->Root(), record, context)) {
            if (error) *error = context.Error();
            return std::nullopt;
        }
        return record;
    }
};

}  // namespace Engine
