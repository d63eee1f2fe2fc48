#pragma once
// The trace file a scenario's run wrote (`--trace`): its lines that are JSON
// objects, in order.
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace Jolvo::Testing {

inline std::vector<nlohmann::json> ReadTrace(const std::string& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream trace(file);
    for (std::string text; std::getline(trace, text);) {
        auto line = nlohmann::json::parse(text, nullptr, false);
        if (line.is_object()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Jolvo::Testing
