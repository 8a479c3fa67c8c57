#include "missions/mission06/jugador1_j42.h"

#include <cmath>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/random.h"
#include "engine/render/canvas.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/view_shake.h"
#include "missions/mission06/barra_42.h"
#include "missions/mission06/bolagolf_42.h"
#include "missions/mission06/golf_course.h"
#include "missions/mission06/mission06_globals.h"
#include "missions/mission06/nube_42.h"
#include "missions/mission06/plataforma_42.h"

namespace {
constexpr int kBackswingStop = 3, kSwingStop = 6;
}  // namespace

void jugador1_j42::create() {
    xxv = game().view.x;
    yyv = game().view.y;
    M6(game()).temblar = 0;
    set_timer(4, kFirstCloud);
}

void jugador1_j42::timer(int index) {
    eng::Game& g = game();
    const bool play_runs = kit::play_runs(g);
    switch (index) {
        case 1:
            if (play_runs) {
                const double x = g.rng().range(golf::kPlatformMinX, golf::kPlatformMaxX);
                const double y = golf::kPlatformStartY;
                // Three chances in eleven for each of the first three kinds, one for each of the others.
                switch (g.rng().choose({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5})) {
                    case 1:
                        g.create<plataforma1_42>(x, y);
                        break;
                    case 2:
                        g.create<plataforma2_42>(x, y);
                        break;
                    case 3:
                        g.create<plataforma3_42>(x, y);
                        break;
                    case 4:
                        g.create<plataforma4_42>(x, y);
                        break;
                    default:
                        g.create<plataforma5_42>(x, y);
                        break;
                }
            }
            set_timer(2, kPlatformRearm);
            break;
        case 2:
            puedocrearplat = 1;
            break;
        case 3:
            fuerza = golf::kMinStrength;
            // The next charge starts upwards too, so a shot is never weaker than the bar's low end.
            aumentar = 1;
            break;
        case 4:
            if (play_runs) g.create<nube_42>(1380, g.rng().range(36, 168));
            set_timer(4, g.rng().range(500, 800));
            break;
        default:
            break;
    }
}

void jugador1_j42::touch_hold() {
    if (!kit::play_runs(*this)) return;
    const bolagolf_42* ball = game().nearest<bolagolf_42>(golf::kTeeX, golf::kTeeY);
    if (!ball || ball->lanzada != 0 || ball->cerca != 1) return;
    fuerza += aumentar == 1 ? golf::kStrengthStep : -golf::kStrengthStep;
    if (fuerza >= golf::kMaxStrength) aumentar = 0;
    if (fuerza <= golf::kMinStrength) aumentar = 1;
}

void jugador1_j42::touch_release() {
    if (kit::play_runs(*this)) set_timer(3, kStrengthReset);
}

void jugador1_j42::step() {
    eng::Game& g = game();
    Globals& gl = G(g);
    const bool play_runs = kit::play_runs(gl);
    if (M6(g).temblar == 1 && play_runs)
        kit::shake_view(g, xxv, yyv, kShake);
    else
        kit::rest_view(g, xxv, yyv);
    const double holes = gl.puntajej[6];
    if (play_runs && holes < golf::kHolesToWin) {
        if (puedocrearplat == 1 && !g.exists<plataforma_42>()) {
            set_timer(1, kPlatformDelay);
            puedocrearplat = 0;
        }
        order_ball_if_none_coming();
    }
    // The clock ticks before this step: a tenth hole and the clock's zero one step apart raise
    // only the first flag.
    kit::keep_score(gl, 6, golf::kHolesToWin);
}

// A shot ball orders the next one 5 steps later. Should that order be lost (the shot ball gone
// before its timer, or no ball at all), the golfer fetches one himself, so play never runs out of
// balls while the clock runs.
void jugador1_j42::order_ball_if_none_coming() {
    for (const bolagolf_42* b : game().all<bolagolf_42>())
        if (b->lanzada == 0 || b->next_ball_pending()) return;
    game().create<bolagolf_42>(golf::kTeeX, golf::kBallDropY);
}

void jugador1_j42::animation_end() {
    // Stopped whatever the freeze: a swing that ends behind the pause dialog should not loop there.
    if (sprite == &game().sprites().get("spr_golf1_42")) {
        anim_speed = 0;
        frame = kBackswingStop;
    } else if (sprite == &game().sprites().get("spr_2golf1_42")) {
        anim_speed = 0;
        frame = kSwingStop;
    }
}

void jugador1_j42::draw(eng::Canvas& c) {
    draw_self(c);
    const barra_42* bar = game().first<barra_42>();
    if (bar && kit::play_runs(*this)) c.sprite("spr_marcador_42", 0, bar->x + fuerza, bar->y);
}
