#pragma once
// Reads settings assets (JSON whose keys are a record's field names) into
// records declared with SettingsFields. Nothing here throws: a malformed
// document or a top that is not an object leaves the record as it was and the
// report says not Loaded(); field problems are errors (the field keeps its
// fallback) and unknown keys are warnings. Every issue names the file and the
// field and is logged.
#include <string>
#include <string_view>

#include "engine/assets/SettingsFields.h"

namespace Engine {

class SettingsLoader {
public:
    // Files larger than this are refused (content files are small).
    static constexpr size_t MAX_FILE_BYTES = 16u << 20;

    // Parses JSON text; false (with an error in the report) when it is malformed.
    static bool Parse(std::string_view text, SettingsJson& out, SettingsReport& report);
    // Reads a whole file; false (with an error) when it is missing or too large.
    static bool ReadFile(const std::string& path, std::string& out, SettingsReport& report);

    template <SettingsRecord T>
    static SettingsReport LoadJson(const SettingsJson& json, std::string file, T& record) {
        SettingsReport report(std::move(file));
        Apply(json, record, report);
        return report;
    }

    template <SettingsRecord T>
    static SettingsReport LoadText(std::string_view text, std::string file, T& record) {
        SettingsReport report(std::move(file));
        SettingsJson json;
        if (Parse(text, json, report)) Apply(json, record, report);
        return report;
    }

    template <SettingsRecord T>
    static SettingsReport LoadFile(const std::string& path, T& record) {
        SettingsReport report(path);
        std::string text;
        SettingsJson json;
        if (ReadFile(path, text, report) && Parse(text, json, report)) Apply(json, record, report);
        return report;
    }

private:
    template <SettingsRecord T>
    static void Apply(const SettingsJson& json, T& record, SettingsReport& report) {
        if (!json.is_object()) {
            report.Error("", "expected an object at the top, got " + SettingsContext::Describe(json));
            return;
        }
        SettingsContext context(report);
        SettingsCodec<T>::Read(json, record, context);
        report.SetLoaded(true);
    }
};

}  // namespace Engine
