/*
 * Creates the fire above the house and shrinks it as the bucket count rises, until the fifth
 * destroys it.
 */
#include "missions/mission20/casa1.h"

#include "core/globals.h"
#include "engine/game.h"
#include "missions/mission20/fuegocasa.h"

void casa1::create() {
    fuego = game().create<fuegocasa>(x, y - kFireAbove)->id();
}

void casa1::step() {
    // Looked up by id each step, because the house outlives its fire.
    eng::Instance* fire = game().find_id(fuego);
    if (!fire) return;
    const double buckets = G(*this).puntajej[20];
    if (buckets >= fuegocasa::kBucketsToPutOut) {
        fire->destroy();
        return;
    }
    // 1, 0.8, 0.6, 0.4, 0.2 for 0 to 4 buckets.
    fire->xscale = 1 - buckets / fuegocasa::kBucketsToPutOut;
}
