#pragma once
// The cave's walls, each a solid the bat must not touch: pipes standing on the floor (`tubo_j24`)
// and hanging from the roof (`tubo_techo_j24`), and the rock of the roof and the floor themselves.
// The pipes are longer than the cave is high, so whatever their mouth's height their far end is
// always hidden in the rock.
#include "core/surfaces.h"

class tubo_j24 : public solido {};
class tubo_techo_j24 : public solido {};
class techo_j24 : public solido {};
class suelo_j24 : public solido {};
