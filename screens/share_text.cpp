/*
 * Joins a fixed sentence, a line break and the store page into one message.
 */
#include "screens/share_text.h"

std::string share_text(double idioma, const std::string& store_page) {
    if (idioma == 0) return "Brindavo, El juego donde el tiempo vuela.\r\n " + store_page;
    return "Brindavo, The game where time flies. \r\n" + store_page;
}
