#include "missions/mission30/flecharoja_new.h"

#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/bow_archer.h"
#include "kit/debris_body.h"

namespace {
constexpr int kShowTimer = 0, kFadeTimer = 2;
// The arrows of one volley pass through each other, and through the balloons' debris.
constexpr uint16_t kArrowCategory = 0x0100;
}  // namespace

void flecharoja_new::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.bullet = true;
    def.linear_damping = 0;
    def.angular_damping = 0;
    def.category = kArrowCategory;
    def.mask = uint16_t(0xFFFF & ~(kArrowCategory | kit::kDebrisCategory));
    set_body(game().physics().make_body(*this, def));
    play_sound(game(), "snd_flecha");
    set_timer(kShowTimer, 1);
    set_timer(kFadeTimer, kFadeAfter);
}

void flecharoja_new::timer(int index) {
    if (index == kShowTimer) dibujarme = 1;
    if (index == kFadeTimer) destruirme = 1;
}

// A faded arrow goes: left in the world, an invisible one falling back through the sky would pop
// balloons nobody saw it hit.
void flecharoja_new::step() {
    if (destruirme != 1) return;
    alpha -= kFade;
    if (alpha <= 0) destroy();
}

void flecharoja_new::end_step() {
    kit::point_along_flight(*this);
}

void flecharoja_new::outside_scene() {
    if (y > kGoneBelow) destroy();
}

void flecharoja_new::draw(eng::Canvas& c) {
    if (dibujarme == 1) draw_self(c);
}
