/*
 * Draws a ball icon only while the chute holds at least minumero balls.
 */
#include "missions/mission33/pelota_gangster_v.h"

#include "engine/game.h"
#include "missions/mission33/gangster_lanza.h"

void pelota_gangster_v::draw(eng::Canvas& c) {
    const gangster_lanza* chute = game().first<gangster_lanza>();
    if (chute && chute->pelotas >= minumero) draw_self(c);
}
