#pragma once
// The near side of the bin, drawn over a ball that drops in.
#include "engine/instance.h"

class frente_bote_bas : public eng::Instance {};
