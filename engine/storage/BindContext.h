#pragma once
// State of turning a read object graph into typed records: the graph (to
// follow references), the nesting depth (a reference cycle ends at
// NrbfReader::MAX_DEPTH) and the first error.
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
    bool Enter();
    void Leave() { --_depth; }
    bool Fail(std::string message) {
        if (_error.empty()) _error = std::move(message);
        return false;
    }
    const std::string& Error() const { return _error; }

private:
    const SerialGraph* _graph;
    int _depth = 0;
    std::string _error;
};

}  // namespace Engine
