#include "engine/scene.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/render/sprites.h"

namespace eng {

using nlohmann::json;

namespace {

Properties read_properties(const json& j) {
    Properties p;
    if (!j.contains("properties")) return p;
    for (const json& prop : j.at("properties")) {
        const std::string name = prop.at("name").get<std::string>();
        const json& v = prop.at("value");
        if (v.is_boolean())
            p.set(name, v.get<bool>());
        else if (v.is_number())
            p.set(name, v.get<double>());
        else
            p.set(name, v.get<std::string>());
    }
    return p;
}

Color parse_color(const std::string& s, const std::string& where) {
    // #RRGGBB or #AARRGGBB, every digit hexadecimal: "#12345Z" is no colour at all.
    const bool shaped = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shaped) throw DataError(where + ": bad colour " + s + " (expected #RRGGBB or #AARRGGBB)");
    return Color::hex(uint32_t(std::stoul(s.substr(s.size() - 6), nullptr, 16)));
}

// Scene values far beyond any the game could use (1e300 as a position or a scale) would reach the
// physics engine, which stops the program on them; they are data faults instead.
double within(double v, double lo, double hi, const std::string& what) {
    if (!std::isfinite(v) || v < lo || v > hi)
        throw DataError(what + " is " + std::to_string(v) + ", outside " + std::to_string(lo) + " .. " +
                        std::to_string(hi));
    return v;
}

constexpr double kFarthest = 1e6;      // units from the scene's origin
constexpr double kMostParallax = 100;  // a layer racing past at a hundred times the world is a typo
constexpr double kLargestScale = 1e4;

// An image layer shows a sprite: the sprite's name is the folder of the frame it points at
// (…/art/spr_sky/0.svg is spr_sky), unless a "sprite" property names it.
std::string layer_sprite(const json& layer, const Properties& props) {
    std::string named = props.text("sprite", "");
    if (!named.empty()) return named;
    std::string image = layer.value("image", "");
    if (image.empty()) return "";
    return std::filesystem::path(image).parent_path().filename().string();
}

json read_json(const std::string& path) {
    if (std::filesystem::is_directory(path)) throw DataError(path + ": a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path + ": cannot open");
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw DataError(path + ": " + e.what());
    }
}

struct TileFrame {
    std::string sprite;
    int frame = 0;
};

// Tiled keeps a tile object's flips in the top bits of its tile number.
constexpr uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u, kFlipDiagonal = 0x20000000u,
                   kHexTurn = 0x10000000u;
constexpr uint32_t kFlipBits = kFlipX | kFlipY | kFlipDiagonal | kHexTurn;

// A map's tilesets by their first tile number, each holding its tiles by their own number.
using Tilesets = std::map<uint32_t, std::map<uint32_t, TileFrame>>;

// The tiles of an image-collection tileset made of sprite frames (…/art/spr_x/3.svg is frame 3 of
// spr_x), with image paths relative to the tileset. A tileset is data like the map, named from
// the map's own folder.
void read_tileset(const json& ref, const Assets& assets, const std::string& map_name, Tilesets& out) {
    const uint32_t first = ref.at("firstgid").get<uint32_t>();
    const std::string source = ref.value("source", "");
    const std::string name =
        source.empty() ? ""
                       : (std::filesystem::path(map_name).parent_path() / source).lexically_normal().string();
    const std::string where = source.empty() ? "embedded tileset" : name;
    const json ts = source.empty() ? ref : read_json(assets.path(name));
    if (out.count(first))
        throw DataError(where + ": another tileset also starts at tile " + std::to_string(first));
    std::map<uint32_t, TileFrame>& tiles = out[first];
    for (const json& tile : ts.value("tiles", json::array())) {
        const std::filesystem::path image = tile.value("image", "");
        if (image.empty())
            throw DataError(where + ": tile " + std::to_string(tile.value("id", 0)) + " has no image");
        TileFrame f;
        f.sprite = image.parent_path().filename().string();
        const std::string stem = image.stem().string();
        if (f.sprite.empty() || stem.empty() || stem.find_first_not_of("0123456789") != std::string::npos)
            throw DataError(where + ": tile image " + image.string() +
                            " is not a sprite frame (art/<sprite>/<N>.svg)");
        f.frame = std::stoi(stem);
        tiles[tile.at("id").get<uint32_t>()] = f;
    }
}

// As Tiled reads a tile number: it belongs to the tileset with the greatest first number not above
// it, so tiles a tileset gained since the map was laid out cannot shadow the next tileset's.
const TileFrame* find_tile(const Tilesets& tilesets, uint32_t number) {
    auto owner = tilesets.upper_bound(number);
    if (owner == tilesets.begin()) return nullptr;
    --owner;
    auto tile = owner->second.find(number - owner->first);
    return tile == owner->second.end() ? nullptr : &tile->second;
}

PlacedInstance read_object(const json& o, const Tilesets& tiles, const std::string& path) {
    PlacedInstance p;
    p.object_id = o.value("id", 0);
    const std::string what = path + ": object " + std::to_string(p.object_id);
    p.kind = o.value("type", "");
    if (p.kind.empty()) p.kind = o.value("class", "");
    if (p.kind.empty()) throw DataError(what + " has no class");
    p.x = within(o.at("x").get<double>(), -kFarthest, kFarthest, what + ": x");
    p.y = within(o.at("y").get<double>(), -kFarthest, kFarthest, what + ": y");
    p.width = within(o.value("width", 0.0), 0, kFarthest, what + ": width");
    p.height = within(o.value("height", 0.0), 0, kFarthest, what + ": height");
    p.rotation = within(o.value("rotation", 0.0), -kFarthest, kFarthest, what + ": rotation");
    p.visible = o.value("visible", true);
    p.values = read_properties(o);
    for (const auto& [name, limit] : {std::pair{"xscale", kLargestScale}, std::pair{"yscale", kLargestScale},
                                      std::pair{"angle", kFarthest}, std::pair{"frame", kFarthest},
                                      std::pair{"depth", kFarthest}, std::pair{"alpha", 1.0}})
        if (p.values.has(name))
            within(p.values.number(name, 0), name == std::string("alpha") ? 0 : -limit, limit,
                   what + ": " + name);
    for (const char* shape : {"ellipse", "polygon", "polyline", "text"})
        if (o.contains(shape))
            throw DataError(what + " (" + p.kind + "): a " + shape + " cannot place an instance");
    if (o.contains("gid")) {
        const uint32_t gid = o["gid"].get<uint32_t>();
        if (gid & (kFlipDiagonal | kHexTurn))
            throw DataError(what + " (" + p.kind +
                            "): turn the object instead of flipping its tile diagonally");
        const TileFrame* tile = find_tile(tiles, gid & ~kFlipBits);
        if (!tile) throw DataError(what + " (" + p.kind + "): no tile " + std::to_string(gid & ~kFlipBits));
        p.shape = PlacedInstance::Shape::tile;
        p.sprite = tile->sprite;
        p.frame = tile->frame;
        p.flip_x = (gid & kFlipX) != 0;
        p.flip_y = (gid & kFlipY) != 0;
    } else if (!o.value("point", false) && p.width > 0 && p.height > 0) {
        p.shape = PlacedInstance::Shape::rect;
    }
    if (p.shape != PlacedInstance::Shape::point)
        for (const char* own : {"xscale", "yscale", "angle", "frame"})
            if (p.values.has(own))
                throw DataError(what + " (" + p.kind + "): property " + own +
                                " is the object's own size, turn or tile in Tiled");
    return p;
}

// A tile's anchor is turned with it, so the way back to the sprite's origin goes through sines and
// cosines: kept to a millionth of a unit, a scene's round numbers come back exactly.
double tidy(double v) {
    return std::round(v * 1e6) / 1e6;
}

}  // namespace

Placement place(const PlacedInstance& p, const Sprite* sprite) {
    Placement out;
    const double turn = p.rotation == 0 ? 0 : -p.rotation;  // Tiled turns clockwise
    using Shape = PlacedInstance::Shape;
    if (p.shape == Shape::point) {
        out.x = p.x, out.y = p.y;
        out.frame = p.values.number("frame", 0);
        out.xscale = p.values.number("xscale", 1);
        out.yscale = p.values.number("yscale", 1);
        out.angle = p.values.number("angle", turn);
        return out;
    }
    if (!sprite)
        throw DataError("object " + std::to_string(p.object_id) + " (" + p.kind +
                        "): no sprite to measure it by");
    out.angle = turn;
    // From the anchor to the sprite's origin, in the instance's own scaled frame.
    double dx = 0, dy = 0;
    if (p.shape == Shape::tile) {
        out.frame = p.frame;
        out.xscale = (p.flip_x ? -1 : 1) * p.width / sprite->width;
        out.yscale = (p.flip_y ? -1 : 1) * p.height / sprite->height;
        dx = sprite->xorigin * out.xscale + (p.flip_x ? p.width : 0);
        dy = sprite->yorigin * out.yscale - (p.flip_y ? 0 : p.height);
    } else {
        out.xscale = p.width / sprite->box.width();
        out.yscale = p.height / sprite->box.height();
        dx = (sprite->xorigin - sprite->box.l) * out.xscale;
        dy = (sprite->yorigin - sprite->box.t) * out.yscale;
    }
    // Our angle turns counter-clockwise on a screen whose y points down.
    const double a = out.angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
    out.x = tidy(p.x + dx * c + dy * s);
    out.y = tidy(p.y - dx * s + dy * c);
    out.xscale = tidy(out.xscale), out.yscale = tidy(out.yscale);
    return out;
}

SceneData load_tiled_scene(const Assets& assets, const std::string& name) {
    const std::string path = assets.path(name);
    if (std::filesystem::is_directory(path)) throw DataError(path + ": a folder, not a scene file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path + ": cannot open scene file");
    SceneData d;
    try {
        json m = json::parse(in);
        if (m.value("type", "map") != "map") throw DataError(path + ": not a map");
        const double tw = m.value("tilewidth", 1.0), th = m.value("tileheight", 1.0);
        d.width = m.at("width").get<double>() * tw;
        d.height = m.at("height").get<double>() * th;
        within(d.width, 1, kFarthest, path + ": width");
        within(d.height, 1, kFarthest, path + ": height");
        if (m.contains("backgroundcolor"))
            d.background_color = parse_color(m["backgroundcolor"], path + ": backgroundcolor");
        const Properties mp = read_properties(m);
        // Gravity in m/s², the scale in metres per unit: generous bounds around what a world can hold.
        d.gravity_x = within(mp.number("gravity_x", 0), -1e4, 1e4, path + ": gravity_x");
        d.gravity_y = within(mp.number("gravity_y", 10), -1e4, 1e4, path + ": gravity_y");
        d.physics_scale = within(mp.number("physics_scale", 0.1), 1e-4, 100, path + ": physics_scale");
        d.view_x = within(mp.number("view_x", 0), -kFarthest, kFarthest, path + ": view_x");
        d.view_y = within(mp.number("view_y", 0), -kFarthest, kFarthest, path + ": view_y");
        Tilesets tiles;
        for (const json& ref : m.value("tilesets", json::array())) read_tileset(ref, assets, name, tiles);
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
                // Tiled 1.8 reads its own repeat flags from a JSON map but drops them when it saves
                // one; a custom property of the same name survives the round trip.
                b.tile_x = layer.value("repeatx", false) || lp.number("repeatx", 0) != 0;
                b.tile_y = layer.value("repeaty", false) || lp.number("repeaty", 0) != 0;
                b.visible = layer.value("visible", true);
                // The editor's own parallax factors, so the layer lags behind the view there as here.
                b.parallax_x = within(layer.value("parallaxx", 1.0), -kMostParallax, kMostParallax,
                                      path + ": layer parallaxx");
                b.parallax_y = within(layer.value("parallaxy", 1.0), -kMostParallax, kMostParallax,
                                      path + ": layer parallaxy");
                b.hspeed = within(lp.number("hspeed", 0), -kFarthest, kFarthest, path + ": layer hspeed");
                b.vspeed = within(lp.number("vspeed", 0), -kFarthest, kFarthest, path + ": layer vspeed");
            } else if (type == "objectgroup") {
                for (const json& o : layer.at("objects")) d.instances.push_back(read_object(o, tiles, path));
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
    return parsed_.emplace(def.name, load_tiled_scene(assets_, def.file)).first->second;
}

}  // namespace eng
