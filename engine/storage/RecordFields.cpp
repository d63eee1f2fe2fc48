#include "engine/storage/RecordType.h"

namespace Engine::RecordFields {

bool ReadText(const SerialValue& value, std::string& out, BindContext& c) {
    const SerialValue* v = c.Resolve(value);
    if (!v) return false;
    if (v->kind == SerialValue::Kind::Null) {
        out.clear();
        return true;
    }
    if (v->kind != SerialValue::Kind::String) return c.Fail("text expected");
    if (!c.Spend(v->text.size())) return false;
    out = v->text;
    return true;
}

}  // namespace Engine::RecordFields
