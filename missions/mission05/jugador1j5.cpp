#include "missions/mission05/jugador1j5.h"

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission05/bola1_j5.h"

namespace {
enum Timer { kLookTimer = 0, kRearmTimer = 2, kLossTimer = 5 };
constexpr int kStandingFrame = 0, kDuckingFrame = 1;
}  // namespace

void jugador1j5::create() {
    // He never moves; a sensor his standing size tells when the ball reaches him, and like every
    // contact it waits while play is frozen.
    give_static_body(*this, /*sensor=*/true);
}

void jugador1j5::timer(int index) {
    switch (index) {
        case kLookTimer:
            set_sprite("spr_jugador1j5");
            break;
        case kRearmTimer:
            puedoagacharme = 1;
            break;
        case kLossTimer:
            kit::raise_loss(G(*this));
            break;
        default:
            break;
    }
}

void jugador1j5::step() {
    Globals& gl = G(*this);
    // The duck is counted in steps of play, not by a timer: were it to run out under the pause
    // dialog, the frozen ball would be on a standing digger the moment play resumed.
    if (agachado == 1 && kit::play_runs(gl)) {
        if (duck_left_ == 0)
            agachado = 0;
        else
            --duck_left_;
    }
    frame = agachado == 1 ? kDuckingFrame : kStandingFrame;
    kit::keep_score(gl, 5);
}

void jugador1j5::contact(eng::Instance& other) {
    if (!other.is<bola1_j5>()) return;
    auto& ball = static_cast<bola1_j5&>(other);
    if (shown_frame() != kStandingFrame || ball.puedolastimar != 1) return;
    play_sound(game(), "snd_hachasedestruye");
    set_sprite("spr_digdano");
    set_timer(kLookTimer, kHurtSteps);
    ball.puedolastimar = 0;
    if (perder == 0) {
        set_timer(kLossTimer, kLossDelay);
        perder = 1;
    }
}

void jugador1j5::touch_press() {
    if (!kit::play_runs(*this)) return;
    if (puedoagacharme != 1 || agachado != 0) return;
    agachado = 1;
    play_sound(game(), "snd_lanzarj2");
    duck_left_ = kDuckSteps;
    set_timer(kRearmTimer, kRearmSteps);
    puedoagacharme = 0;
}
