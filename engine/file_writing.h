#pragma once
#include <string>
#include <string_view>

namespace eng {

// Writes every byte to an open descriptor, through short writes and interruptions; false on the
// first failure (a full disk among them).
bool write_all(int fd, std::string_view bytes);

// Creates or truncates `path` and writes `bytes` into it, the close included, since a full disk
// may show only there. Returns "" on success, else why, naming the file.
std::string write_whole_file(const std::string& path, std::string_view bytes);

}  // namespace eng
