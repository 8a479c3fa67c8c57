#pragma once
// The game's colours. One palette for every scene, so eighty missions read as one game; a new
// colour is added here, never picked by hand in a mission.
#include "engine/types.h"

namespace palette {

inline constexpr eng::Color ink{0x1d, 0x1b, 0x2e};  // every outline
inline constexpr eng::Color sky_top{0x5e, 0xc8, 0xff};
inline constexpr eng::Color sky_bottom{0xc9, 0xf1, 0xff};
inline constexpr eng::Color night{0x1b, 0x2a, 0x4a};
inline constexpr eng::Color grass{0x5c, 0xc4, 0x5a};
inline constexpr eng::Color earth{0xa8, 0x6a, 0x3d};
inline constexpr eng::Color stone{0x8a, 0x8f, 0x9e};
inline constexpr eng::Color water{0x2f, 0x8f, 0xe0};
inline constexpr eng::Color sand{0xf2, 0xd2, 0x7a};
inline constexpr eng::Color lava{0xff, 0x5a, 0x1f};
inline constexpr eng::Color red{0xe8, 0x42, 0x3f};  // dangers
inline constexpr eng::Color orange{0xf5, 0x9a, 0x23};
inline constexpr eng::Color gold{0xff, 0xd2, 0x3f};  // goals and UI accents
inline constexpr eng::Color green{0x3f, 0xbf, 0x5f};
inline constexpr eng::Color blue{0x3a, 0x7b, 0xd5};
inline constexpr eng::Color purple{0x8e, 0x5b, 0xd6};
inline constexpr eng::Color pink{0xff, 0x7e, 0xb6};
inline constexpr eng::Color skin_light{0xf5, 0xc0, 0x9a};
inline constexpr eng::Color skin_dark{0xb9, 0x7a, 0x56};
inline constexpr eng::Color white{0xfb, 0xfb, 0xfb};
inline constexpr eng::Color panel{0x2b, 0x2d, 0x42};  // UI panels, with white text and gold accents
inline constexpr eng::Color yellow{0xff, 0xff,
                                   0x00};  // the praise banner: brighter than gold, to shine on its ribbon

// Shades the effects' art adds to the base colours.
inline constexpr eng::Color dark_green{0x2e, 0x8b, 0x47};
inline constexpr eng::Color light_brown{0xc8, 0x93, 0x5f};
inline constexpr eng::Color dark_grey{0x4a, 0x4e, 0x5c};
inline constexpr eng::Color blood{0xb8, 0x23, 0x2f};
inline constexpr eng::Color smoke{0xb9, 0xbd, 0xc8};
inline constexpr eng::Color glint{0xff, 0xf7, 0xc2};
// Volcanic rock: the lit and the shaded side of a basalt pillar or cliff.
inline constexpr eng::Color basalt_light{0x5d, 0x62, 0x72};
inline constexpr eng::Color basalt_dark{0x34, 0x36, 0x4a};

}  // namespace palette
