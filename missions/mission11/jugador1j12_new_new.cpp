/*
 * Turns presses into punches and keeps the mission's score. A press throws the punch first and
 * checks the score afterwards, so the log that brings it to 10 wins within that same press.
 * `golpeando` and `puedogolpear` shut out further punches until the punch timer resets both, and
 * the step picks the frame from the first. `golpeeanimal` is never cleared here: once set, it bars
 * the win while the loss timer runs.
 */
#include "missions/mission11/jugador1j12_new_new.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/random.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission11/animalitos.h"
#include "missions/mission11/mitad_tronco.h"
#include "missions/mission11/respiracion.h"
#include "missions/mission11/tronco_box.h"

namespace {
enum Timer { kPunchTimer = 0, kLossTimer = 1 };
constexpr int kGuardFrame = 0, kPunchFrame = 1;
constexpr int kMission = 11;
constexpr double kGoal = 10;
// He sinks and swells at one pace.
constexpr Breath kBoxerBreath{.rate = 0.0012, .low = 0.98, .high = 0.99};
// His shadow lies behind his feet, on the ground.
constexpr double kShadowDx = -40, kShadowDy = 155;

void play_one_of(eng::Game& g, std::initializer_list<std::string_view> sounds) {
    play_sound(g, g.rng().choose(sounds));
}
}  // namespace

void jugador1j12_new_new::timer(int index) {
    if (index == kPunchTimer) {
        golpeando = 0;
        puedogolpear = 1;
    } else if (index == kLossTimer) {
        kit::raise_loss(G(*this));
    }
}

void jugador1j12_new_new::step() {
    if (!kit::play_runs(*this)) return;
    breathe(yscale, achicar, kBoxerBreath);
    frame = golpeando == 1 ? kPunchFrame : kGuardFrame;
}

void jugador1j12_new_new::touch_press() {
    if (kit::play_runs(*this) && puedogolpear == 1 && golpeando == 0) punch();
    Globals& gl = G(*this);
    gl.puntajeparcial = gl.puntajej[kMission];
    // Once an animal has been hit the mission is lost a second later, whatever logs are broken
    // meanwhile: a tenth log in that second must not win it first.
    if (gl.puntajej[kMission] >= kGoal && golpeeanimal == 0) kit::raise_win(gl);
}

void jugador1j12_new_new::punch() {
    eng::Game& g = game();
    if (tronco_box* log = g.first<tronco_box>()) {
        play_sound(g, "snd_roto");
        play_one_of(g, {"snd_golpe_puno1", "snd_golpe_puno2"});
        // The upper half takes the smaller y, as y grows downwards.
        g.create<part1>(log->x, log->y - kHalfOffset);
        g.create<part2>(log->x, log->y + kHalfOffset);
        G(*this).puntajej[kMission] += 1;
        log->destroy();
    }
    // Set even when nothing stood there, so a missed punch costs the same five-step wait.
    golpeando = 1;
    puedogolpear = 0;
    set_timer(kPunchTimer, kPunchSteps);
    if (g.exists<animalitos>()) {
        play_one_of(g, {"snd_animal1", "snd_animal2"});
        play_one_of(g, {"snd_golpe_puno1", "snd_golpe_puno2"});
        for (animalitos* a : g.all<animalitos>()) {
            // This lies above the 0.99 ceiling of the animal's breathing, so its height shrinks
            // back by 0.002 a step, about 55 steps, while its width stays at 1.1.
            a->xscale = a->yscale = kHitAnimalScale;
            // Timer 0 is the one that removes the animal, so its stay is counted afresh from the
            // hit.
            a->set_timer(0, kAnimalLingers);
        }
        // Only the first hit starts the countdown; restarting it would let repeated punches put
        // the loss off.
        if (golpeeanimal == 0) {
            set_timer(kLossTimer, kLossDelay);
            golpeeanimal = 1;
        }
    }
    play_sound(g, "snd_flecha");
}

void jugador1j12_new_new::draw(eng::Canvas& c) {
    kit::draw_shadow(c, x, y, {.sprite = "spr_smb", .dx = kShadowDx, .dy = kShadowDy, .scale = yscale});
    draw_self(c);
}
