#pragma once
// Where the golf mission's pieces stand and the numbers its objects share: the tee every ball
// falls onto, the strength the golfer can give, and the water platforms rise out of.

namespace golf {

// A ball lies ready on the tee here; every new one falls onto it from straight above.
inline constexpr double kTeeX = 152, kTeeY = 334;
inline constexpr double kBallDropY = -10;
// A ball this close to the tee can be shot; this close to the golfer, his strength can charge.
inline constexpr double kOnTee = 10;
inline constexpr double kNearGolfer = 26;

inline constexpr double kMinStrength = 16, kMaxStrength = 184, kStrengthStep = 4;

// Platforms start under the water line, rise to a resting height and sink back past kGoneBelow.
inline constexpr double kPlatformMinX = 464, kPlatformMaxX = 816;
inline constexpr double kPlatformStartY = 516;
inline constexpr double kRestTop = 256, kRestBottom = 432;
inline constexpr double kGoneBelow = 624;
inline constexpr double kPlatformSpeed = 4;  // units per step, rising or sinking

inline constexpr int kHolesToWin = 10;

// Collision group of everything a platform carries: its pieces never meet one another.
inline constexpr int kPlatformPiecesGroup = -6;

}  // namespace golf
