#pragma once
#include "engine/instance.h"

// The power bar. It only stands there: the golfer draws the strength marker along it.
class barra_42 : public eng::Instance {};
