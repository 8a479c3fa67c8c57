// The typing every typed text shares: one character per firing, counted as characters.
#include "overlays/typewriter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "overlay_fixture.h"
#include "overlays/animacion_escribir_win.h"
#include "overlays/letter_groups.h"
#include "overlays/typewriter_ex.h"

namespace {

// Collects the text as it stands after each firing. type_next returns false once nothing is left,
// which ends the loop, so an empty text gives an empty list.
std::vector<std::string> typed_steps(const std::string& text) {
    Typewriter t;
    t.begin_typing(text);
    std::vector<std::string> out;
    while (t.type_next()) out.push_back(t.typewriter_out);
    return out;
}

// The accented letters and inverted marks take two bytes each in UTF-8. "¡SÍ!" is six bytes but
// must take four firings; going by bytes would show half a character in between.
TEST(OverlayTypewriter, TypesOneCharacterNotOneBytePerFiring) {
    struct Case {
        std::string text;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"¡SÍ!", {"¡", "¡S", "¡SÍ", "¡SÍ!"}},        {"¿AÑO?", {"¿", "¿A", "¿AÑ", "¿AÑO", "¿AÑO?"}},
        {"A\r\nB", {"A", "A\r", "A\r\n", "A\r\nB"}},  // the line break takes two firings
        {"ÉL#Ú", {"É", "ÉL", "ÉL#", "ÉL#Ú"}},        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(typed_steps(c.text), c.steps);
    }
}

TEST(OverlayTypewriter, CompleteTextStaysAndStartingAgainClears) {
    Typewriter t;
    t.begin_typing("ÑU");
    EXPECT_FALSE(t.complete());
    t.type_next();
    t.type_next();
    EXPECT_TRUE(t.complete());
    // i is the position, from 1, of the next character to type: after both characters of "ÑU" it
    // is 3, and it goes back to 1 on a new start.
    EXPECT_EQ(t.i, 3u);
    // A firing too many reports that there was nothing to type and leaves the text alone.
    EXPECT_FALSE(t.type_next());
    EXPECT_EQ(t.typewriter_out, "ÑU");
    t.begin_typing("X");
    EXPECT_EQ(t.typewriter_out, "");
    EXPECT_EQ(t.i, 1u);
}

TEST(OverlayLetterGroups, BlankShowsWithTheLetterAfterIt) {
    struct Case {
        const char* text;
        size_t n;
        const char* shown;
    };
    // "ERES EL AMO!" has 12 characters, two of them blanks, so 10 letters. At 4 no blank trails
    // the word; at 5 the blank and the E arrive together; 99 is held to the whole phrase.
    const Case cases[] = {
        {"ERES EL AMO!", 0, ""},
        {"ERES EL AMO!", 4, "ERES"},
        {"ERES EL AMO!", 5, "ERES E"},
        {"ERES EL AMO!", 10, "ERES EL AMO!"},
        {"ERES EL AMO!", 99, "ERES EL AMO!"},
        {"REINICIAR ?", 10, "REINICIAR ?"},
        {"ÑÁ É", 3, "ÑÁ É"},
    };
    for (const Case& c : cases) EXPECT_EQ(letters_shown(c.text, c.n), c.shown) << c.text << " @" << c.n;
    EXPECT_EQ(letter_count("ERES EL AMO!"), 10u);
    EXPECT_EQ(letter_count("ÑÁ É"), 3u);
}

// Adds nothing to the fixture; it only groups the tests that need a running game under a name of
// their own.
class OverlayTypewriterExample : public overlaytest::OverlayGameTest {};

// The example object types its whole text on its own timer and then stops; it clicks on every
// character even with the sound switched off.
TEST_F(OverlayTypewriterExample, TypesItsTextThenStopsAndClicksWhateverTheSoundSwitch) {
    boot();
    gl().sonido = 0;
    sounds_started();
    auto* t = g().create<TYPEWRITER_EX>(640, 200);
    const size_t length = t->text_to_write.size();  // plain ASCII
    int clicks = 0;
    // The limit of 600 steps keeps a text that never completes from hanging the test; the ASSERT
    // after the loop then reports it.
    for (int k = 0; k < 600 && !t->complete(); ++k) {
        step();
        // Each reading empties the list of sounds, so the clicks are added up step by step.
        clicks += times(sounds_started(), "snd_write");
    }
    ASSERT_TRUE(t->complete());
    EXPECT_EQ(t->typewriter_out, t->text_to_write);
    EXPECT_EQ(clicks, int(length));
    EXPECT_EQ(t->timer_left(0), -1);
    step(30);
    EXPECT_EQ(t->typewriter_out, t->text_to_write);
}

// The praise banner counts letters, not blanks, and stops once the whole phrase shows.
TEST_F(OverlayTypewriterExample, PraiseBannerSpellsItsPhraseByLettersThenStops) {
    boot();
    std::set<int> picked;
    for (double sonido : {1.0, 0.0}) {
        SCOPED_TRACE(sonido);
        gl().sonido = sonido;
        for (int k = 0; k < 12; ++k) {
            auto* banner = g().create<animacion_escribir_win>(640, 200);
            picked.insert(banner->frase);
            sounds_started();
            // Gives the phrase 200 steps to finish; the checks after it hold only for a banner
            // that has stopped typing.
            step(10 * 20);
            const size_t letters = letter_count(banner->phrase());
            EXPECT_EQ(size_t(banner->letras), letters);
            EXPECT_EQ(banner->timer_left(0), -1);
            EXPECT_EQ(letters_shown(banner->phrase(), size_t(banner->letras)), banner->phrase());
            // Unlike the example object above, the banner obeys the sound switch: one click per
            // letter with it on, none with it off.
            EXPECT_EQ(times(sounds_started(), "snd_write"), sonido == 1 ? int(letters) : 0);
            // Removed before the next round, so that one banner's clicks are never counted with
            // another's.
            banner->destroy();
        }
    }
    // The set is sorted, so its ends are the lowest and highest phrase numbers among the 24
    // banners made: none falls outside 1 to 7, and both limits do come up.
    EXPECT_EQ(*picked.begin(), 1);
    EXPECT_EQ(*picked.rbegin(), 7);
}

}  // namespace
