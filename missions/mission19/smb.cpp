/*
 * Copies the cowboy's x every step; without a cowboy it stays put.
 */
#include "missions/mission19/smb.h"

#include "engine/game.h"
#include "missions/mission19/cow1.h"

void smb::step() {
    if (const cow1* cowboy = game().first<cow1>()) x = cowboy->x;
}
