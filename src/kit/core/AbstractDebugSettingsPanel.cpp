/*
 * Keeps the rows of a settings view and writes them as lines of text.
 */
#include "kit/core/AbstractDebugSettingsPanel.h"

namespace OrvantSDK {

std::string AbstractDebugSettingsPanel::ValueOf(const std::string& name) const {
    for (const auto& [key, value] : _rows)
        if (key == name) return value;
    return {};
}

void AbstractDebugSettingsPanel::Show(std::vector<Row> rows) {
    // Stored before the label check, so Rows and ValueOf work without a label too.
    _rows = std::move(rows);
    if (!_label) return;
    std::string text;
    for (const auto& [key, value] : _rows) {
        if (!text.empty()) text += '\n';
        text += key + ": " + value;
    }
    _label->SetText(std::move(text));
}

}  // namespace OrvantSDK
