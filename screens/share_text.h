#pragma once
#include <string>

// The message the menu's share button hands to the share sheet, in the language of the global
// idioma (0 Spanish), ending with the game's store page.
std::string share_text(double idioma, const std::string& store_page);
