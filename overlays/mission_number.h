#pragma once
#include <string_view>

// The number N of a mission scene room_juegoN (1 to 80); 0 for every other scene.
int mission_number(std::string_view scene);
