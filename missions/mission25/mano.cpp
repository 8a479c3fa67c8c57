#include "missions/mission25/mano.h"

#include <algorithm>
#include <iterator>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/render/canvas.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "kit/view_shake.h"
#include "missions/mission25/creador_humo.h"

namespace {
enum Timer { kShakeTimer = 0, kStillTimer = 1, kReadyTimer = 2 };
constexpr int kMission = 25;
constexpr const char* kRumble = "snd_terr42";
// How high the palm is above the table in each frame of the slam, as its art draws it; its shadow
// on the target darkens and tightens as it comes down, so the player sees where it will land.
constexpr double kPalmHeight[] = {235, 120, 0, 20, 80, 150, 210};
constexpr int kSlamFrames = int(std::size(kPalmHeight));
constexpr kit::ShadowFade kPalmShadow{
    .far_scale = 3.4, .near_scale = 2.7, .far_alpha = 0.3, .near_alpha = 0.65};
constexpr double kShadowReach = 260;
}  // namespace

void mano::create() {
    xxv = game().view.x;
    yyv = game().view.y;
}

void mano::touch_press() {
    if (!kit::play_runs(*this) || puedotocar != 1) return;
    if (anim_speed == 0) {
        frame = 0;
        anim_speed = kSlamSpeed;
    }
    set_timer(kShakeTimer, kShakeFrom);
    set_timer(kStillTimer, kShakeUntil);
    set_timer(kReadyTimer, kReadyAfter);
    puedotocar = 0;
}

void mano::step() {
    eng::Game& g = game();
    if (striking()) g.create<creador_humo>(kImpactX, kImpactY);
    if (temblar == 1 && kit::play_runs(g)) kit::shake_view(g, xxv, yyv, kShake);
    kit::keep_score(G(g), kMission);
}

void mano::timer(int index) {
    eng::Game& g = game();
    if (index == kShakeTimer) {
        temblar = 1;
        play_sound(g, kRumble);
    } else if (index == kStillTimer) {
        temblar = 0;
        if (g.sounds().playing(kRumble)) g.sounds().stop(kRumble);
        // The table comes to rest where it stood, not wherever the last jolt left it.
        kit::rest_view(g, xxv, yyv);
    } else if (index == kReadyTimer) {
        puedotocar = 1;
    }
}

void mano::draw(eng::Canvas& c) {
    const double height = kPalmHeight[std::min(shown_frame(), kSlamFrames - 1)];
    kit::draw_shadow(c, x, y, kit::faded({}, kPalmShadow, kit::nearness(height, kShadowReach)));
    draw_self(c);
}
