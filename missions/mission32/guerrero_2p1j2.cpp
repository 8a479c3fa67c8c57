#include "missions/mission32/guerrero_2p1j2.h"

#include <cmath>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "engine/render/sprites.h"
#include "engine/types.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission32/eslabon_j2.h"
#include "missions/mission32/mazasc.h"
#include "missions/mission32/mazasc_inv.h"

namespace {
// His hand is his position and a thrown mace starts 74 units from it whichever way it points, so
// his body keeps within a circle that a mace starting there never overlaps: head, body and hips.
// His legs below are art only, and the ground he stands on lies beyond the mace's reach too.
const eng::Shape kBodyShape = eng::Shape::polygon(
    {{-20, -54}, {20, -54}, {34, -20}, {34, 40}, {20, 52}, {-20, 52}, {-34, 40}, {-34, -20}});
}  // namespace

void guerrero_2p1j2::create() {
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.shapes = {kBodyShape};
    // A thrown mace's chain starts with its last links in his hand: the links pass through him.
    def.mask = uint16_t(0xFFFF & ~eslabon_j2::kCategory);
    set_body(game().physics().make_body(*this, def));
}

void guerrero_2p1j2::step() {
    subim = fuerza > kGlowsAbove ? 1 : 0;
    kit::keep_score(G(*this), 32);
    const bool runs = kit::play_runs(*this);
    anim_speed = runs ? kAnimSpeed : 0;
    // The aim turns in the step, not in drawing, so it turns once a step however often the screen
    // is drawn, and a frame that is not drawn still turns it.
    if (runs && rotar == 1) rotacion = std::fmod(rotacion + kAimTurn, 360);
}

void guerrero_2p1j2::touch_hold() {
    if (!kit::play_runs(*this) || fuerza >= kFullCharge) return;
    fuerza += kChargeStep;
    rotar = 0;
}

void guerrero_2p1j2::touch_release() {
    if (!kit::play_runs(*this)) return;
    game().create<mazasc>(x + eng::lengthdir_x(kMaceOut, rotacion), y + eng::lengthdir_y(kMaceOut, rotacion));
    fuerza = 0;
    rotar = 1;
}

// A mace's copy reaches a little beyond the mace, so the touch that kills him shows on him too.
void guerrero_2p1j2::contact(eng::Instance& other) {
    if (!other.is<mazasc>() && !other.is<mazasc_inv>()) return;
    set_sprite("spr_2p1j2_da");
    set_timer(0, kHurtSteps);
}

void guerrero_2p1j2::timer(int index) {
    if (index == 0) set_sprite("spr_2p1j2");
}

void guerrero_2p1j2::draw(eng::Canvas& c) {
    draw_self(c);
    const eng::Sprite& bar = game().sprites().get("spr_barrafuerza1");
    const double left = x + kBarDx, top = y + kBarDy;
    // The empty trough shows how far a full charge goes; the bar's own colours fill it.
    c.rect({left - 3, top - 3, left + kFullCharge + 3, top + kBarHeight + 3}, {29, 27, 46}, 0.85);
    if (fuerza > 0) c.sprite_part(bar, 0, 0, 0, fuerza, kBarHeight, left, top);
    c.sprite("spr_maza2", subim, x, y, 1, 1, rotacion);
}
