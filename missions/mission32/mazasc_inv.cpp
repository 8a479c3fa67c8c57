/*
 * Ends the mission when the copy touches the warrior: a burst of blood, every mace destroyed, then
 * the loss raised.
 */
#include "missions/mission32/mazasc_inv.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/mission_outcome.h"
#include "kit/particle_sprites.h"
#include "missions/mission32/guerrero_2p1j2.h"
#include "missions/mission32/mazasc.h"

void mazasc_inv::contact(eng::Instance& other) {
    if (!other.is<guerrero_2p1j2>()) return;
    play_sound(game(), "snd_enelblancoj2");
    kit::burst<particulas>(
        *this, 50, [](particulas& p) { p.set_sprite(&kit::pick_sprite(p.game(), kit::sprites::sangre)); });
    // Each mace's removal also destroys its links and hands its copy to drop_copy.
    for (mazasc* mace : game().all<mazasc>()) mace->destroy();
    kit::raise_loss(G(*this));
}
