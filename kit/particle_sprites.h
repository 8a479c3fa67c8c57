#pragma once
// The debris, chips, sparks, splashes, feathers, glass, blood and smoke that missions dress their effects
// in. A mission that wants "one of three wood chips" picks from `astillas`; single colours are the
// flat squares `spr_part_<colour>` (roja, azul, amarilla, verdeclaro, verdeoscuro, violeta, blanca,
// negra, naranja, marronclaro, grisoscuro, piel, sangre, agua), 10 units a side, free to stretch.
#include <span>
#include <string_view>

#include "engine/instance.h"

namespace kit {

using SpriteSet = std::span<const std::string_view>;

namespace sprites {
inline constexpr std::string_view astillas[] = {"spr_astilla1", "spr_astilla2", "spr_astilla3"};  // wood
inline constexpr std::string_view piedras[] = {"spr_piedra1", "spr_piedra2", "spr_piedra3", "spr_piedra4"};
inline constexpr std::string_view chispas[] = {"spr_chispa1", "spr_chispa2", "spr_chispa3"};
inline constexpr std::string_view resplandores[] = {"spr_resplandor1", "spr_resplandor2"};  // glows
inline constexpr std::string_view salpicaduras[] = {"spr_salpicadura1", "spr_salpicadura2",
                                                    "spr_salpicadura3"};
inline constexpr std::string_view plumas[] = {"spr_pluma1", "spr_pluma2"};
inline constexpr std::string_view vidrios[] = {"spr_vidrio1", "spr_vidrio2", "spr_vidrio3"};  // glass
inline constexpr std::string_view sangre[] = {"spr_sangre1", "spr_sangre2", "spr_sangre3"};
// Animated puffs: `humo_mesa` plays them through, a stopped chip shows the dense first frame.
inline constexpr std::string_view humos[] = {"spr_humo1", "spr_humo2", "spr_humo3"};
}  // namespace sprites

// A uniform pick among the set; a mission that wants fewer picks from a part of one
// (`SpriteSet(sprites::humos).first(2)`).
const eng::Sprite& pick_sprite(eng::Game& g, SpriteSet set);

}  // namespace kit
