/*
 * Turns a scene name into a mission number by matching a fixed prefix and parsing the one or two
 * digits after it.
 */
#include "overlays/mission_number.h"

#include "core/saved_files.h"

int mission_number(std::string_view scene) {
    constexpr std::string_view prefix = "room_juego";
    if (!scene.starts_with(prefix)) return 0;
    const std::string_view digits = scene.substr(prefix.size());
    // "room_juegos" (the hub) and "room_juego07" are no mission's scene.
    if (digits.empty() || digits.size() > 2 || digits.front() == '0') return 0;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    // Two digits can reach 99, so "room_juego81" still has to be turned down here.
    return n <= bv::kMissions ? n : 0;
}
