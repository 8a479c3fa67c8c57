/*
 * Checks that mission_number reads scene names at both ends of its range, 1 and 80, and gives 0
 * for near misses such as a leading zero or trailing letter.
 */
#include "overlays/mission_number.h"

#include <gtest/gtest.h>

TEST(OverlayMissionNumber, OnlyTheEightyMissionScenesHaveANumber) {
    struct Case {
        const char* scene;
        int n;
    };
    const Case cases[] = {{"room_juego1", 1},  {"room_juego42", 42}, {"room_juego80", 80}, {"room_juegos", 0},
                          {"room_juego81", 0}, {"room_juego0", 0},   {"room_juego07", 0},  {"room_juego", 0},
                          {"room_juego4x", 0}, {"room_menu", 0},     {"room_juego123", 0}};
    for (const Case& c : cases) EXPECT_EQ(mission_number(c.scene), c.n) << c.scene;
}
