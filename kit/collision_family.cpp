#include "kit/collision_family.h"

namespace kit {

int16_t family_of(const eng::Instance& head) {
    // Negative groups never collide within themselves; -1 .. -32768.
    return int16_t(-1 - head.id() % 32768);
}

}  // namespace kit
