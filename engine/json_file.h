#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

// Reads one of our own JSON data files; a file that cannot be read or is not JSON is a DataError
// naming it, never a silent default.
nlohmann::json read_json_file(const std::string& path);

}  // namespace eng
