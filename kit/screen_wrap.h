#pragma once
// The horizontal screen wrap: a thing that leaves by one side edge comes back in by the other, at
// the same height. Called from the owner's outside_scene handler, which the engine fires while the
// owner's box is wholly outside the scene:
//
//   void outside_scene() override { kit::wrap_across(*this); }
#include "engine/instance.h"

namespace kit {

// Which edges lead round: a mission whose thing only ever flies rightwards wraps only that edge, so
// a thing pushed out by the left is not brought back where the player does not expect it.
enum class WrapFrom { either_side, right_side };

// Moves the instance one scene width back across when its box is wholly past a wrapping edge;
// outside by the top or bottom only, it is left alone. A body is moved through the body, so the
// world has it at its new place in this step, not at its next sync.
void wrap_across(eng::Instance& i, WrapFrom edges = WrapFrom::either_side);

}  // namespace kit
