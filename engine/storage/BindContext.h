#pragma once
// State of turning a read object graph into typed records: the graph (to
// follow references), the nesting depth (bounded by NrbfReader::MAX_DEPTH),
// a budget of what the records may hold (references may name one large object
// many times: the copies are counted, at most MAX_UNITS records, elements and
// text bytes in all) and the first error.
#include <string>

#include "engine/storage/SerialGraph.h"

namespace Engine {

class BindContext {
public:
    explicit BindContext(const SerialGraph* graph = nullptr) : _graph(graph) {}

    // The value, following a reference; nullptr (with the error set) for a dangling one.
    const SerialValue* Resolve(const SerialValue& v) {
        if (v.kind != SerialValue::Kind::Reference) return &v;
        const SerialValue* target = _graph ? _graph->Resolve(v) : nullptr;
        if (!target) Fail("reference to a missing object " + std::to_string(v.bits));
        return target;
    }
    static constexpr int64_t MAX_UNITS = int64_t(1) << 24;

    bool Enter();
    // Counts what a record takes; false (with the error set) past MAX_UNITS.
    bool Spend(size_t units) {
        _spent += int64_t(units);
        return _spent <= MAX_UNITS || Fail("the records would be too large");
    }
    void Leave() { --_depth; }
    bool Fail(std::string message) {
        if (_error.empty()) _error = std::move(message);
        return false;
    }
    const std::string& Error() const { return _error; }

private:
    const SerialGraph* _graph;
    int _depth = 0;
    int64_t _spent = 0;
    std::string _error;
};

}  // namespace Engine
