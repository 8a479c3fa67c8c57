#include "screens/play_button.h"

#include <string>

#include "core/globals.h"
#include "core/scene_groups.h"
#include "core/sound.h"
#include "engine/canvas.h"
#include "engine/game.h"
#include "overlays/letter_groups.h"
#include "screens/title_and_bar.h"

namespace {
constexpr double kRestLine = 240;
constexpr double kSize = 1.2;
constexpr int kTypingTimer = 0;
constexpr int kBlinkTimer = 1;
constexpr int kShownFirst = 120;  // steps the label stays before it starts to blink
constexpr int kBlink = 45;
// The button counts as having met the bar this close to it.
constexpr double kMeetingDistance = 5;
constexpr std::string_view kLabel = "PLAY";
// The label sits on the face of the button, above its base.
constexpr double kLabelRaise = 16;
}  // namespace

void play::set_typing_timer() {
    set_timer(kTypingTimer, game().rng().range(vel - 2, vel + 2));
}

void play::create() {
    settle(kRestLine, kSize);
    set_typing_timer();
    set_timer(kBlinkTimer, kShownFirst);
}

void play::timer(int k) {
    if (k == kBlinkTimer) {
        dibujar = dibujar == 1 ? 0 : 1;
        set_timer(kBlinkTimer, kBlink);
    }
    if (k != kTypingTimer) return;
    const barracontrol* bar = game().first<barracontrol>();
    if (bar && distance_to(*bar) <= kMeetingDistance) {
        ++letra;
        play_sound(game(), "snd_write");
    }
    if (letra < int(letter_count(kLabel))) set_typing_timer();
}

void play::pressed() {
    game().goto_scene(std::string(bv::kRoomHub));
}

void play::draw(eng::Canvas& c) {
    draw_self(c);
    if (dibujar != 1 || letra <= 0) return;
    eng::TextStyle style;
    style.halign = eng::HAlign::center;
    style.valign = eng::VAlign::middle;
    style.xscale = style.yscale = escalar;
    style.color = color;
    c.text(eng::FontId::font1, x, y - kLabelRaise, letters_shown(kLabel, size_t(letra)), style);
}
