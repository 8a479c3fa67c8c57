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
constexpr double kTextScale = 2.4;
constexpr double kOutline = 4;  // units of ink round every letter
constexpr double kDrop = 7;     // the shadow's fall, down and to the right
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
                         .alpha = alfa * alfa * alfa * 0.5};
    c.text(eng::FontId::font1, kCentreX + kDrop, kCentreY + kDrop, text, style);
    // Letters drawn one over another cannot fade as one: the ink fades faster than the white, so a
    // fading word pales instead of turning grey.
    style.alpha = alfa * alfa * alfa;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                c.text(eng::FontId::font1, kCentreX + dx * kOutline, kCentreY + dy * kOutline, text, style);
    style.color = palette::white;
    style.alpha = alfa;
    c.text(eng::FontId::font1, kCentreX, kCentreY, text, style);
}

}  // namespace kit
