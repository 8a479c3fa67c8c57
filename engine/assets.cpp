/*
 * Finds the data root, reads its manifest and turns relative names into paths to open.
 * find_data_root picks a folder that holds a manifest; building an Assets from that folder reads
 * the manifest and fills listed_, the set that path() consults at each lookup. A list of the wrong
 * shape or a name that points outside the root throws during construction, before any path is
 * handed out.
 */
#include "engine/assets.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "build_config.h"
#include "engine/json_file.h"
#include "engine/types.h"

namespace fs = std::filesystem;

namespace eng {

namespace {

constexpr const char* kManifest = "manifest.json";
// The build tree keeps its data folder beside the programs it builds (links into the sources, so
// an edited file is seen at the next run without a build).
constexpr const char* kBuildTreeData = "data";

// A missing key throws, but an empty array passes, so data without tilesets must still write the
// key.
std::vector<std::string> name_list(const nlohmann::json& doc, const char* key, const std::string& where) {
    if (!doc.contains(key) || !doc.at(key).is_array()) throw DataError(where + ": no \"" + key + "\" list");
    std::vector<std::string> out;
    for (const nlohmann::json& name : doc.at(key)) {
        if (!name.is_string()) throw DataError(where + ": an entry of \"" + key + "\" is not a text");
        out.push_back(name.get<std::string>());
    }
    return out;
}

bool holds_manifest(const fs::path& dir) {
    // The error_code overload returns false for a missing or unreadable folder instead of
    // throwing, so the search can go on to the next place.
    std::error_code ec;
    return fs::is_regular_file(dir / kManifest, ec);
}

}  // namespace

// The slash test matches whole folder names: "core" takes core/a.json but not corex/a.json. The
// size test comes first, so n[f.size()] stays inside the name.
std::vector<std::string> under(const std::vector<std::string>& names,
                               const std::vector<std::string>& folders) {
    std::vector<std::string> out;
    for (const std::string& n : names)
        for (const std::string& f : folders)
            if (n.size() > f.size() && n.compare(0, f.size(), f) == 0 && n[f.size()] == '/') {
                out.push_back(n);
                // Stops at the first match, so a name that lies under two of the folders is listed
                // once.
                break;
            }
    return out;
}

DataManifest read_manifest(const std::string& file) {
    const nlohmann::json doc = read_json_file(file);
    if (!doc.is_object()) throw DataError(file + ": not an object");
    DataManifest m;
    m.sprites = name_list(doc, "sprites", file);
    m.sounds = name_list(doc, "sounds", file);
    m.scenes = name_list(doc, "scenes", file);
    m.tilesets = name_list(doc, "tilesets", file);
    m.texts = name_list(doc, "texts", file);
    const std::vector<std::string> fonts = name_list(doc, "fonts", file);
    // m.fonts is a fixed array of two, so the count must match before the copy, which would
    // otherwise write past its end.
    if (fonts.size() != m.fonts.size()) throw DataError(file + ": \"fonts\" must name font0 and font1");
    std::copy(fonts.begin(), fonts.end(), m.fonts.begin());
    if (doc.contains("icon")) {
        if (!doc.at("icon").is_string()) throw DataError(file + ": \"icon\" is not a text");
        m.icon = doc.at("icon").get<std::string>();
    }
    return m;
}

// root is copied, not moved, into the first argument: the order in which arguments are evaluated
// is not fixed, and read_manifest's path needs it intact.
Assets::Assets(std::string root) : Assets(root, read_manifest((fs::path(root) / kManifest).string())) {}

Assets::Assets(std::string root, DataManifest manifest)
    : root_(std::move(root)), manifest_(std::move(manifest)) {
    // Data without text (a test's few sounds) may leave the fonts unnamed, and any data the icon.
    std::vector<std::string> fonts;
    for (const std::string& f : manifest_.fonts)
        if (!f.empty()) fonts.push_back(f);
    if (!manifest_.icon.empty()) fonts.push_back(manifest_.icon);
    const std::vector<std::string>* lists[] = {&manifest_.sprites,  &manifest_.sounds, &manifest_.scenes,
                                               &manifest_.tilesets, &manifest_.texts,  &fonts};
    for (const std::vector<std::string>* list : lists)
        for (const std::string& name : *list) {
            // A name that climbs out of the root or starts from elsewhere would read outside the data.
            const fs::path p(name);
            // The check compares whole path components: a/../b is refused, while a..b/c passes.
            if (name.empty() || p.is_absolute() || std::find(p.begin(), p.end(), "..") != p.end())
                throw DataError(root_ + ": " + name + " is not a name inside the data folder");
            listed_.insert(name);
        }
}

std::string Assets::path(std::string_view relative) const {
    const std::string name(relative);
    // The lookup compares exact text, so ./a.json is refused even when a.json is listed.
    if (!listed_.count(name)) throw DataError(name + ": not among the data files of " + root_);
    return (fs::path(root_) / name).string();
}

// Throws DataError if either font was left unnamed, because an empty name never enters listed_.
std::array<std::string, 2> Assets::font_paths() const {
    return {path(manifest_.fonts[0]), path(manifest_.fonts[1])};
}

std::string find_data_root(const std::string& asked, const std::string& program_dir) {
    if (!asked.empty()) {
        // A folder asked for by name has no fallback: running on other data than the caller named
        // would hide the mistake.
        if (!holds_manifest(asked))
            throw DataError("--data-root: no " + std::string(kManifest) + " in " + asked);
        return asked;
    }
    const fs::path beside = fs::path(program_dir) / kBuildTreeData;
    if (holds_manifest(beside)) return beside.string();
    // The joined path is tidied as text only, without touching the disk, which also keeps the
    // error message below readable.
    const fs::path installed = (fs::path(program_dir) / build::kInstalledData).lexically_normal();
    if (holds_manifest(installed)) return installed.string();
    throw DataError("no game data in " + beside.string() + " or " + installed.string() +
                    "; name it with --data-root");
}

std::string program_dir() {
    char* base = SDL_GetBasePath();
    // With no base path from SDL, the search starts from the current directory.
    if (!base) return ".";
    std::string dir = base;
    SDL_free(base);
    return dir;
}

}  // namespace eng
