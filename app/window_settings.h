#pragma once
#include <string>

#include "engine/render/renderer.h"

namespace app {

// The window's size and fullscreen state, kept from one run to the next in a small file of the
// saves folder. The file is the desktop's alone: the game's own saved files know nothing of it.
inline constexpr const char* kWindowSettingsFile = "window.ini";
// Below this a window shows nothing readable; above it a value is not a window size but a broken file.
inline constexpr int kSmallestWindow = 320;
inline constexpr int kLargestWindow = 16384;

// What data_dir's file says; the 1280×720 window for a missing file, an empty data_dir, or any
// value out of range (each key on its own).
eng::WindowPlacement read_window_settings(const std::string& data_dir);
// False when the file could not be written (nothing else is lost: the game plays on).
bool write_window_settings(const std::string& data_dir, const eng::WindowPlacement& p);

}  // namespace app
