#include "kit/battle_countdown.h"

#include <algorithm>
#include <cmath>

#include "assets/palette.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/render/canvas.h"
#include "kit/play_state.h"

namespace kit {

namespace {
constexpr double kCentreX = 640, kCentreY = 280;
constexpr double kTextScale = 2.2;
constexpr double kShadowOffset = 5;
}  // namespace

void tick_countdown(eng::Instance& owner, int timer, double& battle) {
    if (play_runs(owner) && battle > 0) {
        play_sound(owner.game(), "snd_click");
        if (battle == 1) play_sound(owner.game(), "snd_coin");
        battle -= 1;
    }
    owner.set_timer(timer, kCountdownTick);
}

void fade_countdown(double& alfa, double battle) {
    // Left to run on, the opacity would sink below zero for the rest of the fight.
    if (fight_on(battle)) alfa = std::max(0.0, alfa - kCountdownFade);
}

std::string countdown_text(double battle) {
    if (battle > 0) return std::to_string(int(std::ceil(battle)));
    return "BATTLE!";
}

void draw_countdown(eng::Canvas& c, double battle, double alfa) {
    if (alfa <= 0) return;
    const std::string text = countdown_text(battle);
    eng::TextStyle style{.halign = eng::HAlign::center,
                         .valign = eng::VAlign::middle,
                         .xscale = kTextScale,
                         .yscale = kTextScale,
                         .color = palette::ink,
                         .alpha = alfa * 0.6};
    c.text(eng::FontId::font1, kCentreX + kShadowOffset, kCentreY + kShadowOffset, text, style);
    style.color = palette::white;
    style.alpha = alfa;
    c.text(eng::FontId::font1, kCentreX, kCentreY, text, style);
}

}  // namespace kit
