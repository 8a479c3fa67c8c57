#include "engine/sprites.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <cctype>
#include <cmath>
#include <sstream>

namespace fs = std::filesystem;

namespace eng {

namespace {
std::string read_head(const std::string& path, size_t limit) {
    std::ifstream in(path, std::ios::binary);
    std::string s(limit, '\0');
    in.read(s.data(), std::streamsize(limit));
    s.resize(size_t(in.gcount()));
    return s;
}

// The text of attribute name="..." in an element's tag (std::regex would cost start-up time).
bool attribute_text(const std::string& tag, const std::string& name, std::string& out) {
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

bool attribute(const std::string& tag, const std::string& name, double& out) {
    std::string text;
    if (!attribute_text(tag, name, text)) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end != text.c_str();
}
}  // namespace

bool svg_size(const std::string& path, int& w, int& h) {
    std::string head = read_head(path, 4096);
    auto start = head.find("<svg");
    if (start == std::string::npos) return false;
    auto end = head.find('>', start);
    if (end == std::string::npos) return false;
    std::string tag = head.substr(start, end - start);
    double dw = 0, dh = 0;
    if (attribute(tag, "width", dw) && attribute(tag, "height", dh)) {
        w = int(std::lround(dw));
        h = int(std::lround(dh));
        return w > 0 && h > 0;
    }
    std::string box;
    if (!attribute_text(tag, "viewBox", box)) return false;
    for (char& c : box)
        if (c == ',') c = ' ';
    std::istringstream in(box);
    double bx, by;
    if (!(in >> bx >> by >> dw >> dh)) return false;
    w = int(std::lround(dw));
    h = int(std::lround(dh));
    return w > 0 && h > 0;
}

void SpriteBank::scan(const std::string& root) {
    if (!fs::exists(root)) return;
    std::vector<fs::path> folders;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& p = it->path();
        if (!it->is_directory()) continue;
        std::string leaf = p.filename().string();
        if (leaf.starts_with("build") || leaf.starts_with(".")) {
            it.disable_recursion_pending();
            continue;
        }
        if (p.parent_path().filename() == "art") {
            folders.push_back(p);
            it.disable_recursion_pending();
        }
    }
    std::sort(folders.begin(), folders.end());
    for (const auto& f : folders) load_folder(f.filename().string(), f.string());
}

void SpriteBank::load_folder(const std::string& name, const std::string& folder) {
    if (by_name_.count(name))
        throw DataError("sprite " + name + " defined twice: " + by_name_[name]->folder + " and " + folder);
    auto s = std::make_unique<Sprite>();
    s->name = name;
    s->folder = folder;
    for (int i = 0;; ++i) {
        fs::path f = fs::path(folder) / (std::to_string(i) + ".svg");
        if (!fs::exists(f)) break;
        s->frame_files.push_back(f.string());
    }
    if (s->frame_files.empty()) throw DataError(folder + ": sprite has no frame 0.svg");
    if (!svg_size(s->frame_files[0], s->width, s->height))
        throw DataError(s->frame_files[0] + ": no width and height on the svg element");
    s->xorigin = s->width / 2.0;
    s->yorigin = s->height / 2.0;
    s->box = {0, 0, double(s->width), double(s->height)};
    fs::path meta = fs::path(folder) / "sprite.json";
    if (fs::exists(meta)) {
        try {
            std::ifstream in(meta);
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
            throw DataError(meta.string() + ": " + e.what());
        }
    }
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
