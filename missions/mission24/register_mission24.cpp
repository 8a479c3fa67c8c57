#include <iterator>
#include <vector>

#include "missions/mission24/mission24.h"
#include "missions/mission24/mur_vista.h"
#include "missions/mission24/murcielagoj24.h"
#include "missions/mission24/sensor_j24.h"
#include "missions/mission24/tubo_j24.h"

void register_mission24(eng::KindRegistry& kinds) {
    // In front of the pipes and the light of the checkpoints it flies through.
    kinds.add<murcielagoj24>("murcielagoj24",
                             {.sprite = "spr_murcielagoj24", .depth = -2, .anim_speed = 0.1});
    kinds.add<sensor_j24>("sensor_j24", {.sprite = "spr_sensor_j24", .depth = 2, .anim_speed = 0});
    kinds.add<mur_vista>("mur_vista", {.sprite = "spr_mur_vista", .depth = 1});
    // The rock hides the pipes' far ends.
    kinds.add<tubo_j24, solido>("tubo_j24", {.sprite = "spr_tubo_j24", .anim_speed = 0, .solid = true});
    kinds.add<tubo_techo_j24, solido>("tubo_techo_j24",
                                      {.sprite = "spr_tubo_techo_j24", .anim_speed = 0, .solid = true});
    kinds.add<techo_j24, solido>("techo_j24",
                                 {.sprite = "spr_techo_j24", .depth = -1, .anim_speed = 0, .solid = true});
    kinds.add<suelo_j24, solido>("suelo_j24",
                                 {.sprite = "spr_suelo_j24", .depth = -1, .anim_speed = 0, .solid = true});
}

void room_juego24_creation(eng::Game& g) {
    // The scene lists its checkpoints first to last along the cave: the first keeps its 2, the
    // others count on in twos to the way out.
    constexpr double kNumbers[] = {4, 6, 8, 10};
    const std::vector<sensor_j24*> checkpoints = g.all<sensor_j24>();
    for (size_t k = 1; k < checkpoints.size() && k <= std::size(kNumbers); ++k)
        checkpoints[k]->minumero = kNumbers[k - 1];
}
