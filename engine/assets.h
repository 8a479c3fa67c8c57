#pragma once
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace eng {

// Which data files a game has, by relative name, as the build wrote them into manifest.json: the
// game never lists a folder to find its data, so the same data work where there are no folders to
// list (inside a phone package, in a browser's file store).
struct DataManifest {
    std::vector<std::string> sprites;   // every frame (<sprite>/N.svg) and sprite.json of every sprite
    std::vector<std::string> sounds;    // sound recipes
    std::vector<std::string> scenes;    // scene maps
    std::vector<std::string> tilesets;  // the tilesets the maps show their objects with
    std::vector<std::string> texts;     // texts and settings the game reads
    std::array<std::string, 2> fonts;   // font0, font1
    std::string icon;                   // the program's icon (SVG); empty: none
};

// Reads a manifest.json; throws DataError naming it when it is missing or malformed.
DataManifest read_manifest(const std::string& file);

// The names in `names` that lie in one of `folders` (relative names, "core" takes "core/...").
std::vector<std::string> under(const std::vector<std::string>& names,
                               const std::vector<std::string>& folders);

// The root folder of the game's data and what it holds. Every data file is read through it by its
// relative name, and only a name the manifest lists can be read: a file the build does not know of
// would be missing from an installed game, so it fails here first.
class Assets {
public:
    // No data: every read fails, naming the file.
    Assets() = default;
    // Reads root/manifest.json; throws DataError naming it when it is missing or malformed.
    explicit Assets(std::string root);
    // Data whose list is already known (a test's own files).
    Assets(std::string root, DataManifest manifest);

    const std::string& root() const { return root_; }
    const DataManifest& manifest() const { return manifest_; }
    // The file to open for a relative name; throws DataError for a name the manifest lacks.
    std::string path(std::string_view relative) const;
    // The two font files, ready to open.
    std::array<std::string, 2> font_paths() const;

private:
    std::string root_;
    DataManifest manifest_;
    std::unordered_set<std::string> listed_;
};

// Where a program finds its data: `asked` (--data-root) when given; else the data folder the build
// tree keeps beside the program; else the installed one, kInstalledDataRoot from the program's
// folder. Throws DataError saying where it looked when none holds a manifest.
std::string find_data_root(const std::string& asked, const std::string& program_dir);

// The folder the running program lives in (SDL's base path).
std::string program_dir();

}  // namespace eng
