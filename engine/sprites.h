#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/types.h"

namespace eng {

// A sprite's frames and geometry. Frames are SVG files rasterised at first use (see TextureCache).
struct Sprite {
    std::string name;
    std::string folder;
    int width = 0, height = 0;     // natural size, in scene units
    double xorigin = 0, yorigin = 0;
    Rect box;                      // collision box relative to the top-left corner
    std::vector<std::string> frame_files;
    int frames() const { return int(frame_files.size()); }
};

class Assets;

// Every sprite of the game, each a folder <sprite name>/ of data files holding 0.svg, 1.svg, … and
// an optional sprite.json {"origin": [x, y], "box": [l, t, r, b]}. Without sprite.json the origin
// is the centre and the box is the whole image.
class SpriteBank {
public:
    // Adds the sprites whose files are `files` (data names in `assets`, as the manifest lists
    // them); throws DataError naming the folder on a fault, a gap in the frames or a duplicate.
    void load(const Assets& assets, const std::vector<std::string>& files);
    const Sprite* find(std::string_view name) const;
    const Sprite& get(std::string_view name) const;  // throws DataError when missing
    const std::vector<std::unique_ptr<Sprite>>& all() const { return sprites_; }

private:
    void load_sprite(const Assets& assets, const std::string& folder, const std::vector<std::string>& files);
    std::vector<std::unique_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, Sprite*> by_name_;
};

// Reads the width and height of an SVG file's root element (width/height, else the viewBox).
bool svg_size(const std::string& path, int& w, int& h);

}  // namespace eng
