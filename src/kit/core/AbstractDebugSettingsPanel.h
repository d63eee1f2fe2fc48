#pragma once
// The base of the kit's read-only settings views: Initialize() reads the
// settings asset or the locator and shows one row per value, "name: value",
// on the view's label. Keys, tokens and ids show only as "set" or "not set".
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "kit/core/Secret.h"

namespace OrvantSDK {

class AbstractDebugSettingsPanel : public Engine::Behaviour {
public:
    using Row = std::pair<std::string, std::string>;

    Engine::Ref<Engine::Text> _label;

    virtual void Initialize() = 0;
    // What the view shows, in order.
    const std::vector<Row>& Rows() const { return _rows; }
    // The row's value, or "" when the view has no such row.
    std::string ValueOf(const std::string& name) const;

protected:
    void Show(std::vector<Row> rows);
    static std::string Flag(bool value) { return value ? "true" : "false"; }
    static std::string IsSet(const Secret& secret) { return secret.Describe(); }

private:
    std::vector<Row> _rows;
};

}  // namespace OrvantSDK
