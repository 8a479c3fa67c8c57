// Tiled anchors a tile object at its bottom-left corner and a rectangle at its top-left, turning
// both clockwise about that corner; the game places a sprite by its origin. Each case puts the same
// pixels in the same places both ways.
#include <cmath>

#include "engine/scene.h"
#include "engine/sprites.h"
#include "test_game.h"

using eng::PlacedInstance;
using enginetest::fixture_path;

namespace {

struct Point {
    double x, y;
};

// Where Tiled draws point (u, v) of the object's own rectangle, whose corner is the anchor.
Point tiled_world(const PlacedInstance& p, double u, double v) {
    const double r = p.rotation * M_PI / 180;
    return {p.x + u * std::cos(r) - v * std::sin(r), p.y + u * std::sin(r) + v * std::cos(r)};
}

// Where the game draws pixel (px, py) of the sprite, measured from its top-left corner.
Point game_world(const eng::Placement& at, const eng::Sprite& s, double px, double py) {
    const double a = at.angle * M_PI / 180;
    const double dx = (px - s.xorigin) * at.xscale, dy = (py - s.yorigin) * at.yscale;
    return {at.x + dx * std::cos(a) + dy * std::sin(a), at.y - dx * std::sin(a) + dy * std::cos(a)};
}

eng::Sprite block() {
    eng::Sprite s;  // as tests/engine/fixtures/art/spr_block: 40×20, origin off-centre, box inset
    s.width = 40, s.height = 20, s.xorigin = 12, s.yorigin = 5, s.box = {4, 2, 36, 18};
    return s;
}

}  // namespace

TEST(Placement, TileObjectsLandWhereTiledDrawsThem) {
    const eng::Sprite s = block();
    struct Case {
        double w, h, rotation;
        bool flip_x, flip_y;
    };
    for (const Case c :
         {Case{40, 20, 0, false, false}, Case{80, 10, 30, false, false}, Case{40, 20, -90, true, false},
          Case{20, 40, 135, false, true}, Case{60, 30, 200, true, true}}) {
        PlacedInstance p;
        p.shape = PlacedInstance::Shape::tile;
        p.x = 300, p.y = 200, p.width = c.w, p.height = c.h, p.rotation = c.rotation;
        p.flip_x = c.flip_x, p.flip_y = c.flip_y;
        const eng::Placement at = eng::place(p, &s);
        EXPECT_DOUBLE_EQ(std::abs(at.xscale), c.w / s.width);
        EXPECT_EQ(at.xscale < 0, c.flip_x);
        EXPECT_EQ(at.yscale < 0, c.flip_y);
        for (const auto [px, py] : {Point{0, 0}, Point{40, 0}, Point{0, 20}, Point{40, 20}, Point{12, 5}}) {
            // Tiled mirrors a flipped tile inside its own rectangle.
            const double u = (c.flip_x ? s.width - px : px) * c.w / s.width;
            const double v = ((c.flip_y ? s.height - py : py) - s.height) * c.h / s.height;
            const Point want = tiled_world(p, u, v), got = game_world(at, s, px, py);
            EXPECT_NEAR(got.x, want.x, 1e-5) << c.w << "x" << c.h << " turned " << c.rotation;
            EXPECT_NEAR(got.y, want.y, 1e-5) << c.w << "x" << c.h << " turned " << c.rotation;
        }
    }
}

TEST(Placement, RectanglesCoverTheKindsSpriteBoxAndRoundNumbersComeBackExactly) {
    const eng::Sprite s = block();
    for (const double rotation : {0.0, 90.0, 33.0}) {
        PlacedInstance p;
        p.shape = PlacedInstance::Shape::rect;
        p.x = 100, p.y = 50, p.width = 320, p.height = 48, p.rotation = rotation;
        const eng::Placement at = eng::place(p, &s);
        EXPECT_DOUBLE_EQ(at.xscale, 10);
        EXPECT_DOUBLE_EQ(at.yscale, 3);
        const Point corners[][2] = {{{4, 2}, {0, 0}}, {{36, 18}, {320, 48}}};
        for (const auto& [sprite_px, rect_uv] : corners) {
            const Point want = tiled_world(p, rect_uv.x, rect_uv.y),
                        got = game_world(at, s, sprite_px.x, sprite_px.y);
            EXPECT_NEAR(got.x, want.x, 1e-5) << rotation;
            EXPECT_NEAR(got.y, want.y, 1e-5) << rotation;
        }
        if (rotation == 90) {
            // Through a sine and a cosine and back, the whole numbers stay exact.
            EXPECT_EQ(at.x, 91);
            EXPECT_EQ(at.y, 130);
        }
    }
}
