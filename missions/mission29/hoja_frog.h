#pragma once
// The leaf the frog sits on.
#include "engine/instance.h"

class hoja_frog : public eng::Instance {};
