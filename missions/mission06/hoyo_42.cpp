#include "missions/mission06/hoyo_42.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission06/golf_course.h"

void hoyo_42::create() {
    eng::BodyDef def;
    // The cup only notices a ball over it: a sensor the size of the cup's box, carried by its
    // platform on a joint.
    def.sensor = true;
    def.gravity_scale = 0;
    def.group = golf::kPlatformPiecesGroup;
    set_body(game().physics().make_body(*this, def));
}
