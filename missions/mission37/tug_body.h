#pragma once
// The body both figures stand in: upright on the grass, fixed rotation, and heavy and dragged
// enough that one pull moves the pair a stride, not across the field.
#include "engine/instance.h"

void give_tug_body(eng::Instance& figure);
