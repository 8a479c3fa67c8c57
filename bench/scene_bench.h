#pragma once
// Adds one benchmark per scene of the game; the scene list is only known once the game is installed.
void register_scene_benchmarks();
