/*
 * Joins plain file names to the chosen folder, and asks SDL for the default one.
 */
#include "core/storage.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>

namespace bv {

namespace {
bool plain_file_name(const std::string& name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; a plain C string would end before it.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}
}  // namespace

std::optional<std::string> Storage::path_of(const std::string& file_name) const {
    if (dir_.empty() || !plain_file_name(file_name)) return std::nullopt;
    return (std::filesystem::path(dir_) / file_name).string();
}

std::string default_data_dir() {
    char* p = SDL_GetPrefPath("brindavo", "brindavo");
    // An empty folder makes path_of return nothing, so saving is simply off.
    if (!p) return "";
    std::string dir = p;
    SDL_free(p);
    return dir;
}

}  // namespace bv
