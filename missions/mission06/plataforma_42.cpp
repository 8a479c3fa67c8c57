/*
 * Builds the platforms that carry a hole and drives them up to a random resting height and back
 * down. A subclass supplies only its PlatformLayout; create turns that into a two-box kinematic
 * body, then joins the ramps, blocks and hole to it. From then on step picks rising, resting or
 * sinking from the height and the shared bajar flag, sets the velocity that moves the whole
 * assembly, and publishes temblar for the view. Far enough down the platform destroys itself, and
 * removal takes its pieces along but leaves the hole.
 */
#include "missions/mission06/plataforma_42.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render/sprites.h"
#include "kit/play_state.h"
#include "missions/mission06/golf_course.h"
#include "missions/mission06/goteo_42.h"
#include "missions/mission06/hoyo_42.h"
#include "missions/mission06/mission06_globals.h"
#include "missions/mission06/solidoplat_42.h"

namespace {
using Piece = PlatformLayout::Piece;
// Deep enough that a platform resting at its lowest still stands in the water, and one just
// risen shows nothing above it.
constexpr double kColumnBottom = 256;
// Drops fall off a rising platform from a band around its deck.
constexpr double kDripAbove = 50, kDripBelow = 150;

// A ramp's outline reaches 18 below its position, so a dy of -64 puts its foot at -46, the deck's
// top. Each is 35 wide either side: at -66 and 66 they leave the deck bare from -31 to 31 around
// the hole. The last two numbers place the hole, 9 above the deck in every layout.
const PlatformLayout kLayout1{
    140, -46, 20, 70, kColumnBottom, {{Piece::left_ramp, -66, -64}, {Piece::right_ramp, 66, -64}}, -1, -55};
const PlatformLayout kLayout2{
    110, -46, 20, 58, kColumnBottom, {{Piece::left_ramp, -44, -64}, {Piece::right_ramp, 44, -64}}, -1, -55};
const PlatformLayout kLayout3{185,
                              -46,
                              20,
                              84,
                              kColumnBottom,
                              {{Piece::left_ramp, -70, -64},
                               {Piece::right_ramp, 70, -64},
                               {Piece::block, -166, -62},
                               {Piece::block, 166, -62}},
                              -1,
                              -55};
const PlatformLayout kLayout4{60, -61, 16, 22, kColumnBottom, {}, 1, -70};
const PlatformLayout kLayout5{75, -61, 18, 36, kColumnBottom, {}, -4, -70};
}  // namespace

const PlatformLayout& plataforma1_42::layout() const {
    return kLayout1;
}
const PlatformLayout& plataforma2_42::layout() const {
    return kLayout2;
}
const PlatformLayout& plataforma3_42::layout() const {
    return kLayout3;
}
const PlatformLayout& plataforma4_42::layout() const {
    return kLayout4;
}
const PlatformLayout& plataforma5_42::layout() const {
    return kLayout5;
}

void plataforma_42::create() {
    const PlatformLayout& l = layout();
    eng::BodyDef def;
    // Moved by its vertical speed alone: nothing the ball does can push it.
    def.type = eng::BodyDef::Type::Kinematic;
    // Boxes are given by size and centre. For kLayout1 the deck runs from -46 to -26 with its
    // centre at -36, and the column goes on from -26 to 256, which is 282 high and centred at 115.
    const double deck_mid = l.deck_top + l.deck_thickness / 2;
    const double column_top = l.deck_top + l.deck_thickness;
    def.shapes = {eng::Shape::box(2 * l.deck_half_width, l.deck_thickness, 0, deck_mid),
                  eng::Shape::box(2 * l.column_half_width, l.column_bottom - column_top, 0,
                                  (column_top + l.column_bottom) / 2)};
    def.friction = 0.5;
    set_body(game().physics().make_body(*this, def));
    // Needs the body set just above, since every joint starts from it.
    build_pieces();
    movimiento = 1;
    miyfinal = std::round(game().rng().range(golf::kRestTop, golf::kRestBottom));
    llegueatope = 0;
    // The platform before this one sank because bajar was 1; left standing, it would send this one
    // down on its first step.
    M6(game()).bajar = 0;
    sonar = 0;
    miancho = sprite->width;
}

void plataforma_42::build_pieces() {
    eng::Game& g = game();
    eng::RevoluteDef joint;
    joint.ax = x;
    joint.ay = y;
    joint.limit = true;
    joint.lower = joint.upper = 0;  // it cannot turn against the platform
    for (const PlatformLayout::Placed& p : layout().pieces) {
        eng::Instance* piece = nullptr;
        switch (p.piece) {
            case Piece::left_ramp:
                piece = g.create<solidoplat_42>(x + p.dx, y + p.dy);
                break;
            case Piece::right_ramp:
                piece = g.create<solidoplat2_42>(x + p.dx, y + p.dy);
                break;
            case Piece::block:
                piece = g.create<solidoplat3_42>(x + p.dx, y + p.dy);
                break;
        }
        g.physics().revolute(body(), piece->body(), joint);
        pieces_.push_back(piece->id());
    }
    // Kept apart from pieces_, because removal destroys those but only retires the hole.
    hoyo_42* hole = g.create<hoyo_42>(x + layout().hole_dx, y + layout().hole_dy);
    g.physics().revolute(body(), hole->body(), joint);
    hole_ = hole->id();
}

void plataforma_42::step() {
    eng::Game& g = game();
    Mission06Globals& mine = M6(g);
    if (y > miyfinal) movimiento = 1;
    // Heights shrink upwards in steps of 4, so the test is for reaching or passing miyfinal. With
    // miyfinal at 301, a start at 516 gives 304 after 53 steps and stops at 300 after 54.
    if (y <= miyfinal && llegueatope == 0) {
        movimiento = 0;
        llegueatope = 1;
    }
    // Has to follow the height tests: a sinking platform is soon below miyfinal again, where they
    // choose rising, and this overrules them for as long as bajar stays 1.
    if (mine.bajar == 1) movimiento = 2;
    const double speed = movimiento == 1 ? -golf::kPlatformSpeed : movimiento == 2 ? golf::kPlatformSpeed : 0;
    body().set_velocity(0, speed);
    if (y > golf::kGoneBelow) {
        destroy();
        return;
    }
    mine.temblar = movimiento == 1 || movimiento == 2 ? 1 : 0;
    if (G(g).sonido == 1) {
        // sonar moves on with each sound, so a rumble starts once per movement and not at every
        // step.
        if (movimiento == 1 && sonar == 0) {
            play_sound(g, "snd_terr42");
            sonar = 1;
        }
        if (movimiento == 2 && sonar == 1) {
            play_sound(g, "snd_terr42");
            sonar = 2;
        }
    }
    // Stands outside the sonido test, so a rumble already playing is also cut when sound has been
    // switched off meanwhile.
    if ((movimiento == 0 || !kit::play_runs(g)) && g.sounds().playing("snd_terr42"))
        g.sounds().stop("snd_terr42");
    if (movimiento == 1) {
        const double half = miancho / 2;
        g.create<goteo_42>(g.rng().range(x - half, x + half), g.rng().range(y - kDripAbove, y + kDripBelow));
    }
}

void plataforma_42::removal() {
    for (int id : pieces_)
        if (eng::Instance* piece = game().find_id(id)) piece->destroy();
    // Its hole stays where it sank, out of play: its body leaves the world's collisions, so that
    // holes left behind never meet a later platform rising through them.
    if (auto* hole = static_cast<hoyo_42*>(game().find_id(hole_))) {
        hole->entro = 1;
        hole->body().set_active(false);
    }
}
