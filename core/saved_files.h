#pragma once
// The three files the game keeps for the player: the settings, the hub's progress and the
// privacy-policy answer. Their sections, keys and defaults live here and nowhere else. Each read
// or write opens the file, does its work and closes it; each write replaces the file atomically.
//
// Whatever a file holds, reading never fails: a missing file, section or key reads as its default,
// and so does a value that is not a number or lies outside what the game can use.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/storage.h"

namespace bv {

inline constexpr const char* kSettingsFile = "bv.ini";
inline constexpr const char* kProgressFile = "desafios15.ini";
inline constexpr const char* kPolicyFile = "politicabv.ini";

inline constexpr int kHubBlocks = 24;
inline constexpr int kMissions = 80;
// Highest number a hub block can carry: once all 80 missions are won the blocks hold 81 … 104.
inline constexpr int kHighestBlockNumber = kMissions + kHubBlocks;
// What a block whose number cannot be trusted carries: a number above 80 is a block with no mission.
inline constexpr int kNoMissionBlock = kMissions + 1;

// ---- settings: sound and music switches

struct Settings {
    double snd = 1;
    double msc = 1;
};
Settings read_settings(const Storage& s);
// False when the file could not be written; the caller plays on with the values it has.
bool write_settings(const Storage& s, const Settings& values);

// ---- hub progress

// Arrays are indexed by block number, 1 … 24, as the game names them; index 0 is unused.
struct HubProgress {
    double quecrear = kHubBlocks;
    std::array<double, kHubBlocks + 1> bloque{};
    std::array<double, kHubBlocks + 1> bloque_x{}, bloque_y{};
    double barrainfox = 0, barrainfoy = 0;
    HubProgress();  // the fresh progress: missions 1 … 24 on the blocks, none won
};
HubProgress read_hub_progress(const Storage& s, const std::string& file_name);

// What the hub leaves behind when its scene ends: the blocks that exist, and the bar if it exists.
struct HubBlockSave {
    int k = 1;  // block number, 1 … 24
    double juego = 0, x = 0, y = 0;
};
struct HubSave {
    double quecrear = kHubBlocks;
    std::optional<std::pair<double, double>> barrainfo;
    std::vector<HubBlockSave> blocks;
};
// Keys the save does not mention keep their old values. Throws eng::DataError for a block number
// outside 1 … 24 (a fault in the caller, not in the file).
bool write_hub_progress(const Storage& s, const std::string& file_name, const HubSave& save);
// The reset: missions 1 … 24 back on the blocks and none won; saved positions are left alone.
bool write_hub_reset(const Storage& s, const std::string& file_name);

// ---- privacy policy

// 1 when the policy was accepted, else 0.
double read_policy(const Storage& s);
bool write_policy(const Storage& s, double aceptada);

}  // namespace bv
