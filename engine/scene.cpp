#include "engine/scene.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets.h"

namespace eng {

using nlohmann::json;

namespace {

Properties read_properties(const json& j) {
    Properties p;
    if (!j.contains("properties")) return p;
    for (const json& prop : j.at("properties")) {
        const std::string name = prop.at("name").get<std::string>();
        const json& v = prop.at("value");
        if (v.is_boolean()) p.set(name, v.get<bool>());
        else if (v.is_number()) p.set(name, v.get<double>());
        else p.set(name, v.get<std::string>());
    }
    return p;
}

Color parse_color(const std::string& s, const std::string& file) {
    // #RRGGBB or #AARRGGBB
    if (s.size() != 7 && s.size() != 9) throw DataError(file + ": bad colour " + s);
    const std::string rgb = s.substr(s.size() - 6);
    return Color::hex(uint32_t(std::stoul(rgb, nullptr, 16)));
}

// An image layer shows a sprite: the sprite's name is the folder of the frame it points at
// (…/art/spr_sky/0.svg is spr_sky), unless a "sprite" property names it.
std::string layer_sprite(const json& layer, const Properties& props) {
    std::string named = props.text("sprite", "");
    if (!named.empty()) return named;
    std::string image = layer.value("image", "");
    if (image.empty()) return "";
    return std::filesystem::path(image).parent_path().filename().string();
}

}  // namespace

SceneData load_tiled_scene(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path + ": cannot open scene file");
    SceneData d;
    try {
        json m = json::parse(in);
        if (m.value("type", "map") != "map") throw DataError(path + ": not a map");
        const double tw = m.value("tilewidth", 1.0), th = m.value("tileheight", 1.0);
        d.width = m.at("width").get<double>() * tw;
        d.height = m.at("height").get<double>() * th;
        if (m.contains("backgroundcolor")) d.background_color = parse_color(m["backgroundcolor"], path);
        const Properties mp = read_properties(m);
        d.gravity_x = mp.number("gravity_x", 0);
        d.gravity_y = mp.number("gravity_y", 10);
        d.physics_scale = mp.number("physics_scale", 0.1);
        d.view_x = mp.number("view_x", 0);
        d.view_y = mp.number("view_y", 0);
        if (d.physics_scale <= 0) throw DataError(path + ": physics_scale must be positive");
        size_t image_layers = 0;
        for (const json& layer : m.at("layers")) {
            const std::string type = layer.at("type").get<std::string>();
            if (type == "imagelayer") {
                if (image_layers >= d.backgrounds.size())
                    throw DataError(path + ": more than four background layers");
                const Properties lp = read_properties(layer);
                BackgroundLayer& b = d.backgrounds[image_layers++];
                b.sprite = layer_sprite(layer, lp);
                b.x = layer.value("offsetx", 0.0) + layer.value("x", 0.0);
                b.y = layer.value("offsety", 0.0) + layer.value("y", 0.0);
                b.tile_x = layer.value("repeatx", false);
                b.tile_y = layer.value("repeaty", false);
                b.visible = layer.value("visible", true);
                b.hspeed = lp.number("hspeed", 0);
                b.vspeed = lp.number("vspeed", 0);
            } else if (type == "objectgroup") {
                for (const json& o : layer.at("objects")) {
                    PlacedInstance p;
                    p.kind = o.value("type", "");
                    if (p.kind.empty()) p.kind = o.value("class", "");
                    if (p.kind.empty())
                        throw DataError(path + ": object " + std::to_string(o.value("id", 0)) + " has no class");
                    p.x = o.at("x").get<double>();
                    p.y = o.at("y").get<double>();
                    p.values = read_properties(o);
                    if (o.value("rotation", 0.0) != 0.0 && !p.values.has("angle"))
                        p.values.set("angle", -o["rotation"].get<double>());  // Tiled turns clockwise
                    d.instances.push_back(std::move(p));
                }
            }
        }
    } catch (const json::exception& e) {
        throw DataError(path + ": " + e.what());
    } catch (const std::invalid_argument& e) {
        throw DataError(path + ": " + e.what());
    }
    return d;
}

void SceneTable::add(SceneDef def) {
    if (index_.count(def.name)) throw DataError("scene added twice: " + def.name);
    index_[def.name] = scenes_.size();
    scenes_.push_back(std::move(def));
}

const SceneDef* SceneTable::find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &scenes_[it->second];
}

const SceneDef& SceneTable::get(const std::string& name) const {
    const SceneDef* d = find(name);
    if (!d) throw DataError("unknown scene: " + name);
    return *d;
}

int SceneTable::index_of(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? -1 : int(it->second);
}

const SceneDef* SceneTable::next_after(const std::string& name) const {
    int i = index_of(name);
    if (i < 0 || size_t(i + 1) >= scenes_.size()) return nullptr;
    return &scenes_[size_t(i + 1)];
}

const SceneData& SceneTable::data(const SceneDef& def) const {
    auto it = parsed_.find(def.name);
    if (it != parsed_.end()) return it->second;
    return parsed_.emplace(def.name, load_tiled_scene(assets_.path(def.file))).first->second;
}

}  // namespace eng
