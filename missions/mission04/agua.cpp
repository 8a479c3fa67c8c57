#include "missions/mission04/agua.h"

#include "engine/game.h"

void agua::create() {
    set_sprite("spr_agua");
    anim_speed = 0;
    depth = 10;  // behind the drops of the splashes thrown up from it
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    set_body(game().physics().make_body(*this, def));
}
