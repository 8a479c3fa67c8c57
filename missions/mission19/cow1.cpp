#include "missions/mission19/cow1.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "kit/play_state.h"
#include "missions/mission19/chispa.h"
#include "missions/mission19/mira_normal.h"
#include "missions/mission19/mission19_globals.h"
#include "missions/mission19/tambor1.h"
#include "missions/mission19/zona_mira.h"

namespace {
constexpr int kMission = 19;
constexpr const char* kCocking = "spr_cow1_searma";
}  // namespace

void cow1::create() {
    mix = x;
    miy = y;
    // Moved only by setting his place: the recoil and its end.
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Kinematic;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}

// The briefing is raised by the master controller's own scene start, which runs before this one;
// the freeze sum itself is only brought up to date in its next step, and after a lost run it still
// holds the old overlay's value here.
void cow1::scene_start() {
    if (G(*this).tuto == 1) {
        set_timer(0, kCockBehindBriefingSteps);
        set_timer(2, kSoundGateSteps);
    } else {
        set_timer(0, kCockSteps);
        sonararmado = 1;
    }
}

void cow1::timer(int index) {
    const bool runs = kit::play_runs(*this);
    switch (index) {
        case 0:
            if (!runs) {
                set_timer(0, kRetrySteps);
                break;
            }
            set_sprite(kCocking);
            // From the first frame of the cocking, wherever his waiting had got to.
            frame = 0;
            break;
        case 1:
            body().set_position(mix, miy);
            break;
        case 2:
            if (runs)
                sonararmado = 1;
            else
                set_timer(2, kRetrySteps);
            break;
        default:
            break;
    }
}

void cow1::animation_end() {
    if (sprite->name != kCocking) return;
    frame = kAimedFrame;
    anim_speed = 0;
    if (sonararmado == 1) {
        play_sound(game(), "snd_cargalargo");
        sonararmado = 0;
    }
}

bool cow1::aimed() const {
    return sprite->name == kCocking && shown_frame() == kAimedFrame;
}

void cow1::touch_press() {
    if (!kit::play_runs(*this) || !aimed()) return;
    const tambor1* drum = game().first<tambor1>();
    if (!drum || drum->balas <= 0 || drum->cargando != 0) return;
    fire();
}

void cow1::fire() {
    game().create<chispa>(x + kMuzzleDx, y + kMuzzleDy);
    game().first<tambor1>()->balas -= 1;
    body().set_position(mix - kRecoil, y);
    set_timer(1, kRecoilSteps);
    score_shot();
}

void cow1::score_shot() {
    double& score = G(*this).puntajej[kMission];
    const double punteria = M19(game()).punteria;
    if (punteria == 2 && game().exists<mira_normal>()) {
        if (mira_verde* green = game().first<mira_verde>()) green->hide_for(kHitHideSteps);
        if (score < 10) {
            score += 2;
            play_sound(game(), "snd_yeah");
        }
    } else if (punteria == 1) {
        if (mira_amarillo* yellow = game().first<mira_amarillo>()) yellow->hide_for(kHitHideSteps);
        if (score < 10) score += 1;
    }
}
