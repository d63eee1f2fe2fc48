/*
 * Supplies the two steps before a record is filled, from file to text and from text to JSON. Both
 * turn a failure into an error without a field and return false.
 */
#include "engine/assets/SettingsLoader.h"

#include <fstream>
#include <sstream>

namespace Engine {

bool SettingsLoader::Parse(std::string_view text, SettingsJson& out, SettingsReport& report) {
    try {
        out = SettingsJson::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        report.Error("", std::string("malformed JSON: ") + e.what());
        return false;
    }
}

bool SettingsLoader::ReadFile(const std::string& path, std::string& out, SettingsReport& report) {
    // Binary mode keeps the size found by tellg equal to the bytes read.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report.Error("", "cannot open the file");
        return false;
    }
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    // tellg gives -1 on failure, so the sign is tested before the cast to size_t.
    if (size < 0 || size_t(size) > MAX_FILE_BYTES) {
        report.Error("", "file too large or unreadable");
        return false;
    }
    in.seekg(0, std::ios::beg);
    out.assign(size_t(size), '\0');
    in.read(out.data(), size);
    if (!in) {
        report.Error("", "cannot read the file");
        return false;
    }
    return true;
}

}  // namespace Engine
