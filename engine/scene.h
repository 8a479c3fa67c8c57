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

struct Sprite;

// One object of a scene file, as Tiled holds it.
struct PlacedInstance {
    enum class Shape {
        point,  // a bare position; scale, turn and frame come from its values
        tile,   // a picture of one of the game's sprite frames, at the size and turn it is drawn
        rect,   // a wall or floor: its kind's sprite box stretched over the rectangle
    };
    int object_id = 0;
    std::string kind;
    Shape shape = Shape::point;
    // Tiled's anchor: the point itself, a tile's bottom-left corner, a rectangle's top-left corner.
    double x = 0, y = 0;
    double width = 0, height = 0;
    double rotation = 0;  // Tiled's turn, degrees clockwise about the anchor
    std::string sprite;   // a tile's sprite and frame
    int frame = 0;
    bool flip_x = false, flip_y = false;
    bool visible = true;
    // Creation values: depth and alpha, a point's frame, xscale, yscale and angle, and the kind's fields.
    Properties values;
};

// Where a placed instance stands, as the game measures it: its sprite's origin, scale and
// counter-clockwise angle.
struct Placement {
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
    double frame = 0;
};
// `sprite` is the tile's sprite for a tile, the kind's own sprite for a rectangle; a point needs none.
// Throws DataError when a tile or rectangle has no sprite to measure it by.
Placement place(const PlacedInstance& p, const Sprite* sprite);

struct BackgroundLayer {
    std::string sprite;  // empty: the layer is unused
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0;
    // How far the layer moves for a unit the view moves: 1 moves with the world, 0 stays on screen.
    double parallax_x = 1, parallax_y = 1;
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

// Reads a Tiled JSON map (.tmj) and the tilesets it names; throws DataError naming the file and the fault.
// Reads a map, and the tilesets it names, through the game's data by relative name.
SceneData load_tiled_scene(const Assets& assets, const std::string& name);

struct SceneDef {
    std::string name;
    std::string file;                          // a .tmj data file; empty for a scene with nothing placed
    std::function<void(Game&)> creation_code;  // runs after the placed instances are created
    // Instances every scene of its group has (a mission's score lamps and buttons), created after the
    // placed ones and before the creation code.
    std::function<void(Game&)> furniture{};
};

// Every scene in order; "the next scene" follows this order.
class SceneTable {
public:
    // Scene files are names in `assets`, read when a scene is first needed.
    explicit SceneTable(const Assets& assets) : assets_(assets) {}
    void add(SceneDef def);
    const SceneDef* find(const std::string& name) const;
    const SceneDef& get(const std::string& name) const;  // throws DataError
    int index_of(const std::string& name) const;         // -1 when absent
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
