#include "screens/policy_widgets.h"

#include <string>

#include "assets/palette.h"
#include "core/globals.h"
#include "core/press_look.h"
#include "core/saved_files.h"
#include "core/scene_groups.h"
#include "engine/canvas.h"
#include "engine/game.h"
#include "screens/policy_texts.h"

namespace {

PolicyTexts texts_for(const eng::Instance& i) {
    return load_policy_texts(policy_texts_path(i.game().assets()), G(i).idioma);
}

eng::TextStyle centred(double scale, eng::Color color) {
    eng::TextStyle s;
    s.halign = eng::HAlign::center;
    s.valign = eng::VAlign::middle;
    s.xscale = s.yscale = scale;
    s.color = color;
    return s;
}

// The text block of the policy starts this far under the title.
constexpr double kBodyGap = 52;
constexpr double kBodyScale = 0.82;
constexpr double kTitleScale = 0.9;
constexpr double kLabelScale = 0.8;
// The tick box's label starts this far right of its centre.
constexpr double kLabelGap = 48;
// The play button's label sits on its face, right of the arrow.
constexpr double kPlayLabelDx = 24, kPlayLabelDy = -4;

}  // namespace

// ---------------------------------------------------------------- text

void texto_politica::create() {
    const PolicyTexts t = texts_for(*this);
    title_ = t.title;
    body_ = t.body;
}

void texto_politica::draw(eng::Canvas& c) {
    c.text(eng::FontId::font1, x, y, title_, centred(kTitleScale, palette::gold));
    eng::TextStyle body = centred(kBodyScale, palette::white);
    body.valign = eng::VAlign::top;
    c.text(eng::FontId::font0, x, y + kBodyGap, body_, body);
}

// ---------------------------------------------------------------- tick box

void checkbox::create() {
    label_ = texts_for(*this).accept;
}

void checkbox::step() {
    frame = G(*this).politica;
}

void checkbox::press_on() {
    Globals& gl = G(*this);
    gl.politica = gl.politica == 1 ? 0 : 1;
}

void checkbox::draw(eng::Canvas& c) {
    draw_self(c);
    eng::TextStyle s = centred(kLabelScale, palette::white);
    s.halign = eng::HAlign::left;
    c.text(eng::FontId::font0, x + kLabelGap, y, label_, s);
}

// ---------------------------------------------------------------- play button

void play_policy::create() {
    label_ = texts_for(*this).play;
}

void play_policy::step() {
    frame = G(*this).politica;
    look_pressed(*this, finger_on());
}

void play_policy::release_on() {
    const Globals& gl = G(*this);
    bv::write_policy(gl.storage, gl.politica);
    if (shown_frame() == 1) game().goto_scene(std::string(bv::kRoomVars));
}

void play_policy::key_back() {
    game().platform().minimize();
}

void play_policy::draw(eng::Canvas& c) {
    draw_self(c);
    // Greyed until the box is ticked, like the button itself.
    const eng::Color color = shown_frame() == 1 ? palette::white : palette::smoke;
    // The label shrinks with the button when it is pressed.
    c.text(eng::FontId::font1, x + kPlayLabelDx * xscale, y + kPlayLabelDy * yscale, label_,
           centred(kTitleScale * xscale, color));
}

// ---------------------------------------------------------------- terms link

void terminos::create() {
    label_ = texts_for(*this).terms;
}

void terminos::step() {
    look_pressed(*this, finger_on());
}

void terminos::press_on() {
    const std::string& page = G(*this).shipped.terms_page;
    if (!page.empty()) game().platform().open_url(page);
}

void terminos::draw(eng::Canvas& c) {
    draw_self(c);
    // The label shrinks and darkens with the button when it is pressed.
    const double scale = kLabelScale * xscale;
    const eng::Color color = tint == eng::kWhite ? palette::sky_bottom : palette::sky_top;
    c.text(eng::FontId::font0, x, y, label_, centred(scale, color));
    // Underlined like a link on a web page, so it reads as one.
    const eng::TextSize size = c.text_size(eng::FontId::font0, label_);
    const double half = size.w * scale / 2, under = y + size.h * scale / 2;
    c.line(x - half, under, x + half, under, 2, color);
}
