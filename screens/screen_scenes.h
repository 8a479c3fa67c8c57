#pragma once
// The front screens' own scenes, and the creation code the menu scene runs.
#include <string_view>

#include "engine/instance.h"

namespace bv {

inline constexpr std::string_view kRoomPrevPol = "room_prev_pol";
inline constexpr std::string_view kRoomPrivacyPol = "room_privacypol";

}  // namespace bv

// The menu's chase lights learn their places in the chase.
void room_menu_creation_code(eng::Game& g);
