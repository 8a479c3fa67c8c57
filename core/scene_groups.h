#pragma once
// The scenes the master controller and the overlays tell apart by name.
#include <string_view>

namespace bv {

inline constexpr std::string_view kRoomVars = "room_vars";
inline constexpr std::string_view kRoomMenu = "room_menu";
inline constexpr std::string_view kRoomHub = "room_juegos";
inline constexpr std::string_view kRoomReset = "room_reset";
inline constexpr std::string_view kRoomRate = "room_rate";

// Start-up, menu and hub: the scenes where a briefing never comes down.
inline bool is_front_scene(std::string_view scene) {
    return scene == kRoomVars || scene == kRoomMenu || scene == kRoomHub;
}
// Every scene the master controller lives in that is not a front, reset or rate screen.
inline bool is_mission_scene(std::string_view scene) {
    return !is_front_scene(scene) && scene != kRoomReset && scene != kRoomRate;
}

}  // namespace bv
