#include "missions/mission30/arquero1_new.h"

#include "core/globals.h"
#include "engine/game.h"
#include "engine/random.h"
#include "engine/render/sprites.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "kit/sound_once.h"
#include "missions/mission30/flecharoja_new.h"
#include "missions/mission30/globorojo.h"

namespace {
constexpr int kMission = 30;
constexpr int kBalloonTimer = 0;
constexpr double kFeetDy = 88;  // from his hand, where he stands, down to his feet
}  // namespace

void arquero1_new::create() {
    set_timer(kBalloonTimer, game().rng().range(30, 90));
}

void arquero1_new::timer(int index) {
    if (index != kBalloonTimer) return;
    // Also under the briefing: the balloons hung meanwhile wait side by side in a row.
    hang_a_balloon();
    set_timer(kBalloonTimer, game().rng().range(30, 120));
}

// Tested with the balloon's own box, where it would hang, so a new one never overlaps another.
void arquero1_new::hang_a_balloon() {
    eng::Game& g = game();
    const double bx = g.rng().range(kBalloonLeft, kBalloonRight);
    const eng::Sprite& look = g.sprites().get(g.kinds().of<globorojo>().defaults.sprite);
    const eng::Rect box{bx - look.xorigin + look.box.l, kBalloonY - look.yorigin + look.box.t,
                        bx - look.xorigin + look.box.r, kBalloonY - look.yorigin + look.box.b};
    if (g.rect_free(box)) g.create<globorojo>(bx, kBalloonY);
}

void arquero1_new::step() {
    if (!kit::play_runs(*this)) return;
    swing();
    kit::keep_score(G(*this), kMission);
}

void arquero1_new::touch_press() {
    if (kit::play_runs(*this) && subim == 0) kit::play_if_quiet(game(), "snd_estirar");
}

void arquero1_new::touch_hold() {
    if (kit::play_runs(*this)) draw_string();
}

void arquero1_new::touch_release() {
    if (kit::play_runs(*this)) loose<flecharoja_new>();
}

void arquero1_new::draw(eng::Canvas& c) {
    kit::draw_shadow(c, x, y + kFeetDy, {.scale = 1.2});
    draw_self(c);
    draw_gauge(c, "spr_barrafzaarq_1");
    draw_bow(c, "arco1");
}
