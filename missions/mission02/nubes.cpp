#include "missions/mission02/nubes.h"

#include "core/globals.h"

void nube_j2::step() {
    if (G(*this).algo == 0) x += drift_;
}
