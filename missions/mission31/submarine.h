#pragma once
// The goal: a submarine whose position is its open hatch. Its propeller turns; nothing else.
#include "engine/instance.h"

class submarine : public eng::Instance {};
