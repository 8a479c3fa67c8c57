#include "missions/mission30/globorojo.h"

#include <cmath>
#include <string_view>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render/canvas.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "missions/mission30/flecharoja_new.h"

namespace {
// Light, and braked by the air to about 1.5 units a step: a balloon takes some nine seconds to
// sink through the sky, so several hang there at once.
constexpr double kMassKg = 0.05;
constexpr double kAirBrake = 1.1;
constexpr double kSwayDegrees = 5;
// The debris of each colour frame.
constexpr std::string_view kPieceSprites[] = {"spr_part_amarilla", "spr_part_verdeclaro", "spr_part_violeta"};
}  // namespace

void globorojo::create() {
    frame = game().rng().choose({0, 1, 2});
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(0)};
    def.mass = kMassKg;
    def.linear_damping = kAirBrake;
    def.fixed_rotation = true;
    // Arrows go through it (and through the next one behind it) as it pops.
    def.sensor = true;
    set_body(game().physics().make_body(*this, def));
}

void globorojo::step() {
    if (y > kGoneBelow) destroy();
}

void globorojo::contact(eng::Instance& other) {
    if (!other.is<flecharoja_new>() || y <= kPoppableBelow) return;
    G(*this).puntajej[30] += 1;
    const std::string_view pieces = kPieceSprites[shown_frame()];
    kit::burst<particulasfondo>(*this, kPieces, [&](particulasfondo& p) { p.set_sprite(pieces); });
    play_sound(game(), "sndglobopum");
    destroy();
}

// It sways on its string as it sinks; the sway follows its height, so a frozen balloon holds still.
void globorojo::draw(eng::Canvas& c) {
    const double sway = kSwayDegrees * std::sin(y / 37 + id());
    c.sprite(*sprite, shown_frame(), x, y, xscale, yscale, sway, tint, alpha);
}
