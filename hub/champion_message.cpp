/*
 * Builds the champion text around the two credited names; any idioma other than 0 gives the
 * English version.
 */
#include "hub/champion_message.h"

std::string champion_message(double idioma, const std::string& performer, const std::string& tribute_to) {
    if (idioma == 0)
        return "¡CAMPEÓN!\r\n¡GANASTE TODAS LAS MISIONES!\r\nMÚSICA DE " + performer + ", TRIBUTO A " +
               tribute_to + ".";
    return "CHAMPION!\r\nYOU WON ALL MISSIONS!\r\nSONG BY " + performer + ", TRIBUTE TO " + tribute_to;
}
