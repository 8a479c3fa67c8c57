#pragma once
// Ping-pong: a paddle that steps between four places keeps a speeding ball in play until the ball
// has broken every board on the table.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission13(eng::KindRegistry& kinds);
