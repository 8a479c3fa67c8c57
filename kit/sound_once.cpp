/*
 * Starts a sound unless one of that name is still playing.
 */
#include "kit/sound_once.h"

#include "core/sound.h"

namespace kit {

void play_if_quiet(eng::Game& g, std::string_view name) {
    if (!g.sounds().playing(name)) play_sound(g, name);
}

}  // namespace kit
