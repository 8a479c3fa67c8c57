#pragma once
// Viking: a viking on a gliding raft throws his axe at a stone statue riding a raft of its own,
// past two bombs that float up and down between them; an axe that touches a bomb, or comes back
// at him, loses.
#include "engine/kinds.h"

void register_mission35(eng::KindRegistry& kinds);
