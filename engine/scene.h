#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/properties.h"
#include "engine/types.h"

namespace eng {

class Assets;
class Game;

struct PlacedInstance {
    std::string kind;
    double x = 0, y = 0;
    Properties values;  // creation values; frame, xscale, yscale, angle, depth, alpha are applied first
};

struct BackgroundLayer {
    std::string sprite;  // empty: the layer is unused
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0;
    bool tile_x = true, tile_y = false;
    bool visible = true;
};

// What a scene file holds.
struct SceneData {
    double width = kScreenW, height = kScreenH;
    double gravity_x = 0, gravity_y = 10;  // m/s², y down
    double physics_scale = 0.1;            // metres per unit
    double view_x = 0, view_y = 0;
    Color background_color{0, 0, 0};
    std::array<BackgroundLayer, 4> backgrounds;
    std::vector<PlacedInstance> instances;
};

// Reads a Tiled JSON map (.tmj); throws DataError naming the file and the fault.
SceneData load_tiled_scene(const std::string& path);

struct SceneDef {
    std::string name;
    std::string file;                          // a .tmj data file; empty for a scene with nothing placed
    std::function<void(Game&)> creation_code;  // runs after the placed instances are created
};

// Every scene in order; "the next scene" follows this order.
class SceneTable {
public:
    // Scene files are names in `assets`, read when a scene is first needed.
    explicit SceneTable(const Assets& assets) : assets_(assets) {}
    void add(SceneDef def);
    const SceneDef* find(const std::string& name) const;
    const SceneDef& get(const std::string& name) const;  // throws DataError
    int index_of(const std::string& name) const;          // -1 when absent
    const SceneDef* next_after(const std::string& name) const;
    const std::vector<SceneDef>& all() const { return scenes_; }
    // Parsed once, then kept.
    const SceneData& data(const SceneDef& def) const;

private:
    const Assets& assets_;
    std::vector<SceneDef> scenes_;
    std::unordered_map<std::string, size_t> index_;
    mutable std::unordered_map<std::string, SceneData> parsed_;
};

}  // namespace eng
