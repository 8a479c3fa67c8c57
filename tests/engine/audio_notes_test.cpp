/*
 * Turns lines of note text into notes with a start, a length and pitches, all timed in beats. The
 * pitch of single names comes first, then lengths, groups and bar lines, and last the texts that
 * must be refused. A second argument of 0 means no meter.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/note_sequence.h"

using eng::synth::Note;
using eng::synth::note_frequency;
using eng::synth::parse_notes;

TEST(AudioNotes, NoteNamesGiveEqualTemperedPitches) {
    // Each semitone multiplies the frequency by the twelfth root of 2: C4 lies nine below A4, 440
    // / 2^(9/12) = 261.626.
    struct Case {
        const char* name;
        double hz;
    } cases[] = {{"A4", 440.0},    {"a4", 440.0},    {"C4", 261.626}, {"C#5", 554.365},
                 {"Db5", 554.365}, {"Bb3", 233.082}, {"A0", 27.5},    {"G9", 12543.85}};
    for (const Case& c : cases) EXPECT_NEAR(note_frequency(c.name), c.hz, 0.01) << c.name;
    // The octave is a single digit, and nothing may follow it, not even a space.
    for (const char* bad : {"", "H4", "C", "C#", "C-1", "C10", "4C", "Cx4", "C4 "})
        EXPECT_THROW(note_frequency(bad), std::invalid_argument) << bad;
}

TEST(AudioNotes, LengthsCarryOverAndRestsAdvanceTime) {
    // The starts are 0, 0.5, 1 1/3, 2 5/6 and 4 5/6. The rest takes a third of a beat but yields
    // no note.
    const std::vector<Note> n = parse_notes("C4:0.5 D4 r:1/3 E4+G4:3/2 x:2 F4", 0);
    ASSERT_EQ(n.size(), 5u);
    EXPECT_DOUBLE_EQ(n[0].beat, 0);
    EXPECT_DOUBLE_EQ(n[1].beat, 0.5);
    EXPECT_DOUBLE_EQ(n[1].beats, 0.5);  // no length given: the last one holds
    EXPECT_NEAR(n[2].beat, 1 + 1.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(n[2].beats, 1.5);
    ASSERT_EQ(n[2].freqs.size(), 2u);
    EXPECT_NEAR(n[2].freqs[1], note_frequency("G4"), 1e-9);
    EXPECT_TRUE(n[3].hit);
    EXPECT_TRUE(n[3].freqs.empty());
    EXPECT_DOUBLE_EQ(n[4].beats, 2);
    EXPECT_NEAR(n[4].beat, 1 + 1.0 / 3 + 1.5 + 2, 1e-9);
}

TEST(AudioNotes, GroupsRepeatAndNest) {
    const std::vector<Note> n = parse_notes("[C4:1 [D4 E4]*2]*3 F4", 0);
    // Each turn has 1 + 2 * 2 = 5 notes, so 15 before F4, and note 5 opens the second turn.
    ASSERT_EQ(n.size(), 16u);
    EXPECT_DOUBLE_EQ(n[15].beat, 15);
    EXPECT_NEAR(n[5].freqs[0], note_frequency("C4"), 1e-9);
    EXPECT_NEAR(n[6].freqs[0], note_frequency("D4"), 1e-9);
}

TEST(AudioNotes, BarLinesCheckTheirLength) {
    EXPECT_EQ(parse_notes("C4:2 D4 | [E4:1]*4 | G4:4", 4).size(), 7u);
    EXPECT_NO_THROW(parse_notes("C4:3 D4:1 | E4:3", 0));  // no meter: bar lines are only for reading
    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {
        {"C4:2 D4:1 | E4:4", "bar 1 holds 3"},
        {"C4:4 | E4:4 G4:1", "bar 2 holds 5"},
        {"C4:4 | E4:3", "bar 2 holds 3"},  // a short last bar counts too
        {"[C4:1 D4]*3 |", "bar 1 holds 6"},
    };
    for (const Case& c : cases) {
        try {
            parse_notes(c.text, 4);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(AudioNotes, MalformedLinesAreRejected) {
    // A group needs its repeat count, and both 0 and 65 are refused.
    for (const char* bad : {"C4:0", "C4:-1", "C4:x", "C4:1/0", "C4:", "Q4", "C4+", "[C4 D4", "C4 ]*2", "[C4]",
                            "[C4]*0", "[C4]*65", "[C4]*two"})
        EXPECT_THROW(parse_notes(bad, 0), std::invalid_argument) << bad;
}
