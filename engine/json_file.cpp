/*
 * Parses straight from the opened stream and turns the library's parse error into a DataError that
 * keeps its text after the path.
 */
#include "engine/json_file.h"

#include <fstream>

#include "engine/types.h"

namespace eng {

nlohmann::json read_json_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path + ": cannot be read");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(path + ": not valid JSON: " + e.what());
    }
}

}  // namespace eng
