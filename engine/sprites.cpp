/*
 * Groups data files by folder and turns each folder into a sprite: its numbered SVG frames, its
 * size from frame 0, and an origin and collision box that sprite.json may override. load() passes
 * each folder to load_sprite(), which registers a sprite only once it is complete, so a DataError
 * leaves the sprites loaded before it in the bank. sprites_ owns the objects, while by_name_ holds
 * plain pointers to them for find() and get().
 */
#include "engine/sprites.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets.h"

namespace fs = std::filesystem;

namespace eng {

namespace {
// The string is cut to the bytes actually read, so a short file gives a short string and one that
// cannot be opened gives an empty one.
std::string read_head(const std::string& path, size_t limit) {
    std::ifstream in(path, std::ios::binary);
    std::string s(limit, '\0');
    in.read(s.data(), std::streamsize(limit));
    s.resize(size_t(in.gcount()));
    return s;
}

// The text of attribute name="..." in an element's tag (std::regex would cost start-up time).
bool attribute_text(const std::string& tag, const std::string& name, std::string& out) {
    // A hit counts only after whitespace and before an equals sign, so a search for width passes
    // over stroke-width and goes on.
    for (size_t pos = tag.find(name); pos != std::string::npos; pos = tag.find(name, pos + 1)) {
        if (pos == 0 || !std::isspace(static_cast<unsigned char>(tag[pos - 1]))) continue;
        size_t i = pos + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        char q = tag[i];
        size_t end = tag.find(q, i + 1);
        if (end == std::string::npos) return false;
        out = tag.substr(i + 1, end - i - 1);
        return true;
    }
    return false;
}

// Parses the leading number and ignores what follows it, so "64px" gives 64; false when the text
// does not begin with a number.
bool attribute(const std::string& tag, const std::string& name, double& out) {
    std::string text;
    if (!attribute_text(tag, name, text)) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end != text.c_str();
}
}  // namespace

bool svg_size(const std::string& path, int& w, int& h) {
    // The root element's whole tag must end within these first 4096 bytes, or the size is not
    // found.
    std::string head = read_head(path, 4096);
    auto start = head.find("<svg");
    if (start == std::string::npos) return false;
    auto end = head.find('>', start);
    if (end == std::string::npos) return false;
    std::string tag = head.substr(start, end - start);
    double dw = 0, dh = 0;
    // One attribute alone is not enough: the viewBox is then used for both. Two that parse but
    // round to zero or less fail here, without trying the viewBox.
    if (attribute(tag, "width", dw) && attribute(tag, "height", dh)) {
        w = int(std::lround(dw));
        h = int(std::lround(dh));
        return w > 0 && h > 0;
    }
    std::string box;
    if (!attribute_text(tag, "viewBox", box)) return false;
    // Commas may separate the numbers too: "0,0,64,32" is read as 0 0 64 32, giving width 64 and
    // height 32.
    for (char& c : box)
        if (c == ',') c = ' ';
    std::istringstream in(box);
    double bx, by;
    if (!(in >> bx >> by >> dw >> dh)) return false;
    w = int(std::lround(dw));
    h = int(std::lround(dh));
    return w > 0 && h > 0;
}

void SpriteBank::load(const Assets& assets, const std::vector<std::string>& files) {
    std::map<std::string, std::vector<std::string>> by_folder;  // sorted, so the order is the same everywhere
    for (const std::string& f : files) by_folder[fs::path(f).parent_path().string()].push_back(f);
    for (const auto& [folder, in_folder] : by_folder) load_sprite(assets, folder, in_folder);
}

void SpriteBank::load_sprite(const Assets& assets, const std::string& folder,
                             const std::vector<std::string>& files) {
    const std::string name = fs::path(folder).filename().string();
    // The name is the folder's last part alone, so folders of the same name under different
    // parents clash.
    if (by_name_.count(name))
        throw DataError("sprite " + name + " defined twice: " + by_name_[name]->folder + " and " + folder);
    auto s = std::make_unique<Sprite>();
    s->name = name;
    s->folder = folder;
    // Keyed by number, so frame 10 comes after frame 2, which sorting by file name would not give.
    std::map<int, std::string> frames;
    std::string meta;
    for (const std::string& f : files) {
        const fs::path p(f);
        // A frame's stem is limited to four digits, which keeps std::stoi within range.
        const std::string stem = p.stem().string();
        if (p.filename() == "sprite.json")
            meta = f;
        else if (p.extension() == ".svg" && !stem.empty() && stem.size() <= 4 &&
                 std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
            frames[std::stoi(stem)] = assets.path(f);
        else
            throw DataError(f + ": neither a frame N.svg nor sprite.json");
    }
    for (const auto& [index, file] : frames) {
        // frames() counts the frames added so far, so it is also the next index expected: with 0,
        // 1 and 3 present, index 3 meets a count of 2 and 2.svg is reported missing.
        if (index != s->frames())
            throw DataError(folder + ": frame " + std::to_string(s->frames()) + ".svg is missing");
        s->frame_files.push_back(file);
    }
    if (s->frame_files.empty()) throw DataError(folder + ": sprite has no frame 0.svg");
    if (!svg_size(s->frame_files[0], s->width, s->height))
        throw DataError(s->frame_files[0] + ": no width and height on the svg element");
    // Defaults come first because sprite.json may give the origin, the box, both or neither.
    s->xorigin = s->width / 2.0;
    s->yorigin = s->height / 2.0;
    s->box = {0, 0, double(s->width), double(s->height)};
    if (!meta.empty()) {
        // A file that cannot be opened also ends in the catch below, since parsing an empty stream
        // throws.
        try {
            std::ifstream in(assets.path(meta));
            nlohmann::json j = nlohmann::json::parse(in);
            if (j.contains("origin")) {
                s->xorigin = j["origin"].at(0).get<double>();
                s->yorigin = j["origin"].at(1).get<double>();
            }
            if (j.contains("box")) {
                auto& b = j["box"];
                s->box = {b.at(0).get<double>(), b.at(1).get<double>(), b.at(2).get<double>(),
                          b.at(3).get<double>()};
            }
        } catch (const nlohmann::json::exception& e) {
            throw DataError(meta + ": " + e.what());
        }
    }
    // The pointer is taken before the move; it stays valid because moving a unique_ptr, or growing
    // the vector, does not move the Sprite itself.
    by_name_[name] = s.get();
    sprites_.push_back(std::move(s));
}

const Sprite* SpriteBank::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : it->second;
}

const Sprite& SpriteBank::get(std::string_view name) const {
    const Sprite* s = find(name);
    if (!s) throw DataError("unknown sprite: " + std::string(name));
    return *s;
}

}  // namespace eng
