#pragma once
// The three typed lines of the champion panel, the last one crediting the champion song.
#include <string>

// The message in the language of `idioma` (0 Spanish), its lines separated by CR LF.
std::string champion_message(double idioma, const std::string& performer, const std::string& tribute_to);
