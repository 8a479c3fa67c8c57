/*
 * Checks text from its characters to its ink. The UTF-8 helpers are tested on their own; the rest
 * draws strings in the two fonts and measures the inked box: where it sits for an alignment, how
 * lines break, whether accents and marks show, and how style changes it. Expected sizes come
 * mainly from text_size() or from a plain drawing of the same string, not from exact glyph shapes.
 * The last test watches the line cache while the text keeps changing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"
#include "tests/engine/render_fixture.h"

namespace rendertest {
namespace {

using eng::FontId;
using eng::HAlign;
using eng::TextStyle;
using eng::VAlign;

TEST(Utf8, CountsAndCutsByCharactersNotBytes) {
    // Six bytes, two for each character, but three characters.
    EXPECT_EQ(eng::utf8_length("ÁÉ¡"), 3u);
    EXPECT_EQ(eng::utf8_length("¿QUÉ?\r\n"), 7u);
    EXPECT_EQ(eng::utf8_length(""), 0u);
    EXPECT_EQ(eng::utf8_prefix("¡HOLA!", 2), "¡H");
    EXPECT_EQ(eng::utf8_prefix("MISIÓN", 5), "MISIÓ");
    // Asking for more characters than there are gives the whole string; an index past the end,
    // below, gives an empty one.
    EXPECT_EQ(eng::utf8_prefix("ÑU", 9), "ÑU");
    EXPECT_EQ(eng::utf8_prefix("ÑU", 0), "");
    EXPECT_EQ(eng::utf8_char_at("A´Ñ", 1), "´");
    EXPECT_EQ(eng::utf8_char_at("A´Ñ", 2), "Ñ");
    EXPECT_EQ(eng::utf8_char_at("A´Ñ", 3), "");
    EXPECT_EQ(eng::utf8_decode("AÁ€"), std::u32string(U"AÁ€"));
    // A cut-off sequence is one replacement character, and the text after it survives.
    EXPECT_EQ(eng::utf8_decode("\xC3"
                               "A"),
              std::u32string(U"\uFFFDA"));
}

TEST_F(RenderTest, AlignedTextIsInkedAroundItsAnchor) {
    struct Case {
        HAlign h;
        VAlign v;
    };
    for (FontId font : {FontId::font0, FontId::font1}) {
        for (Case c : {Case{HAlign::center, VAlign::middle}, Case{HAlign::left, VAlign::top},
                       Case{HAlign::right, VAlign::bottom}}) {
            SCOPED_TRACE(testing::Message() << "font " << int(font) << " align " << int(c.h) << int(c.v));
            canvas().clear(eng::kBlack);
            TextStyle style;
            style.halign = c.h;
            style.valign = c.v;
            canvas().text(font, 640, 360, "HOLA MUNDO", style);
            const Ink ink = grab().ink();
            // Without ink the box keeps its start values, and the checks below would measure
            // nothing.
            ASSERT_GT(ink.count, 100);
            const eng::TextSize size = canvas().text_size(font, "HOLA MUNDO");
            // Takes the part of the inked box that the alignment ties to x = 640: its centre, left
            // edge or right edge.
            const double inked_anchor_x = c.h == HAlign::center ? ink.centre_x()
                                          : c.h == HAlign::left ? ink.l
                                                                : ink.r;
            EXPECT_NEAR(inked_anchor_x, 640, 4);
            EXPECT_NEAR(ink.r - ink.l, size.w, 6);
            // Capitals sit in the upper part of the line box, which also holds the descenders.
            const double inked_anchor_y = c.v == VAlign::middle ? ink.centre_y()
                                          : c.v == VAlign::top  ? ink.t
                                                                : ink.b;
            // Ink is expected to start a tenth of the line height below a top anchor and to end a
            // quarter above a bottom one, give or take 0.15 of it.
            const double box_anchor_y = c.v == VAlign::middle ? 360
                                        : c.v == VAlign::top  ? 360 + 0.1 * size.h
                                                              : 360 - 0.25 * size.h;
            EXPECT_NEAR(inked_anchor_y, box_anchor_y, 0.15 * size.h);
        }
    }
}

TEST_F(RenderTest, HashAndNewlineBreakLinesButCarriageReturnDoesNot) {
    const eng::TextSize one = canvas().text_size(FontId::font0, "I");
    const eng::TextSize two = canvas().text_size(FontId::font0, "I#I");
    EXPECT_GT(two.h, 1.8 * one.h);
    // Equal heights show that # and a newline break alike, and that CR LF is one break, not two.
    EXPECT_EQ(canvas().text_size(FontId::font0, "I\nI").h, two.h);
    EXPECT_EQ(canvas().text_size(FontId::font0, "I\r\nI").h, two.h);
    EXPECT_EQ(canvas().text_size(FontId::font0, "I\r").h, one.h) << "a typed CR waits for its LF";

    canvas().text(FontId::font0, 100, 100, "I#I");
    const Frame f = grab();
    // Two inked runs of rows, one above the other, with a blank gap between them.
    int runs = 0;
    bool inked_before = false;
    for (int y = 90; y < 200; ++y) {
        const bool inked = f.ink(90, y, 140, y + 1).count > 0;
        // A run is counted where a blank row is followed by an inked one, so a tall letter counts
        // once.
        if (inked && !inked_before) ++runs;
        inked_before = inked;
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(f.ink(120, 90, 300, 200).count, 0) << "no second column: the lines stack";
}

TEST_F(RenderTest, BothFacesDrawSpanishAccentsAndMarks) {
    for (FontId font : {FontId::font0, FontId::font1}) {
        SCOPED_TRACE(testing::Message() << "font " << int(font));
        // Each accented capital carries ink above its plain twin, on the same baseline.
        for (const char* pair : {"AÁ", "EÉ", "IÍ", "OÓ", "UÚ", "NÑ"}) {
            const std::string plain = eng::utf8_char_at(pair, 0), accented = eng::utf8_char_at(pair, 1);
            canvas().clear(eng::kBlack);
            // Both strings start with the same M, so their boxes can differ only through the
            // second letter.
            canvas().text(font, 100, 200, "M" + plain);
            canvas().text(font, 600, 200, "M" + accented);
            const Frame f = grab();
            const Ink p = f.ink(50, 100, 500, 350), a = f.ink(550, 100, 1000, 350);
            // Rows grow downwards: the accented box must start at least 3 rows higher.
            EXPECT_LT(a.t, p.t - 2) << accented << " has no accent above " << plain;
            EXPECT_NEAR(a.b, p.b, 1) << accented << " is not on the baseline of " << plain;
        }
        canvas().clear(eng::kBlack);
        canvas().text(font, 100, 200, "¡");
        canvas().text(font, 300, 200, "¿");
        canvas().text(font, 500, 200, "´");
        const Frame f = grab();
        for (int left : {100, 300, 500}) EXPECT_GT(f.ink(left - 10, 150, left + 150, 300).count, 8);
        // The inverted marks hang lower than the upright ones they mirror.
        canvas().clear(eng::kBlack);
        canvas().text(font, 100, 200, "!");
        canvas().text(font, 300, 200, "¡");
        const Frame g = grab();
        EXPECT_GT(g.ink(250, 150, 450, 300).b, g.ink(50, 150, 250, 300).b);
    }
}

TEST_F(RenderTest, TextTakesColourAlphaScaleAndAngle) {
    TextStyle style;
    style.halign = HAlign::center;
    style.valign = VAlign::middle;
    style.color = eng::Color{255, 0, 0};
    canvas().text(FontId::font1, 640, 200, "MMMM", style);
    Frame f = grab();
    const Ink plain = f.ink();
    bool only_red = true;
    // Soft edge pixels are looked at too, so the tint must keep green and blue near zero at
    // partial coverage as well.
    for (int y = plain.t; y <= plain.b; ++y)
        for (int x = plain.l; x <= plain.r; ++x)
            if (!f.at(x, y).dark() && (f.at(x, y).g > 8 || f.at(x, y).b > 8)) only_red = false;
    EXPECT_TRUE(only_red);

    canvas().clear(eng::kBlack);
    style.xscale = 2;
    style.yscale = 2;
    canvas().text(FontId::font1, 640, 360, "MMMM", style);
    const Ink doubled = grab().ink();
    EXPECT_NEAR(doubled.r - doubled.l, 2 * (plain.r - plain.l), 4);
    EXPECT_NEAR(doubled.centre_x(), 640, 3);

    canvas().clear(eng::kBlack);
    // Scale goes back to 1 so the turn can be measured against the plain line: its height must be
    // the plain width.
    style.xscale = style.yscale = 1;
    style.angle = 90;
    canvas().text(FontId::font1, 640, 360, "MMMM", style);
    const Ink turned = grab().ink();
    EXPECT_NEAR(turned.b - turned.t, plain.r - plain.l, 3) << "a quarter turn stands the line up";
    EXPECT_NEAR(turned.centre_y(), 360, 3);

    canvas().clear(eng::kBlack);
    style.angle = 0;
    style.color = eng::kWhite;
    style.alpha = 0.5;
    canvas().text(FontId::font1, 640, 360, "MMMM", style);
    f = grab();
    int brightest = 0;
    // The row can cross strokes and gaps alike, so the brightest pixel stands for full coverage:
    // 255 at half opacity is 127.5.
    for (int x = 500; x < 780; ++x) brightest = std::max(brightest, f.at(x, 360).r);
    EXPECT_NEAR(brightest, 128, 10);
}

TEST_F(RenderTest, ChangingTextDoesNotGrowTheLineCacheWithoutBound) {
    // A counter shows a new string every frame, as a typed text does every step or two.
    size_t most = 0;
    for (int frame = 0; frame < 10 * eng::kStepsPerSecond; ++frame) {
        canvas().clear(eng::kBlack);
        // A new string in each pass. Were no line dropped, the cache would end with one entry per
        // pass plus the title; the bound below allows two seconds' worth of passes plus 2.
        canvas().text(FontId::font0, 100, 100, "PUNTOS: " + std::to_string(frame));
        canvas().text(FontId::font1, 100, 300, "TITULO");
        most = std::max(most, canvas().cache_stats().text_lines);
    }
    EXPECT_LE(most, 2u * eng::kStepsPerSecond + 2);
    EXPECT_GT(grab().ink(90, 290, 400, 400).count, 0) << "the steady title is still drawn";
}

}  // namespace
}  // namespace rendertest
