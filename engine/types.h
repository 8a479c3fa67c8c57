#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace eng {

// Logical screen: everything is laid out in these units, whatever the window size.
inline constexpr int kScreenW = 1280;
inline constexpr int kScreenH = 720;
inline constexpr int kStepsPerSecond = 60;

inline constexpr double kPi = 3.14159265358979323846;
inline double deg2rad(double d) {
    return d * kPi / 180.0;
}
inline double rad2deg(double r) {
    return r * 180.0 / kPi;
}

// The point at distance d in direction a (degrees counter-clockwise, y down) from (x, y).
inline double lengthdir_x(double d, double a) {
    return d * std::cos(deg2rad(a));
}
inline double lengthdir_y(double d, double a) {
    return -d * std::sin(deg2rad(a));
}
// Direction in degrees counter-clockwise from (x1, y1) to (x2, y2), in [0, 360).
inline double point_direction(double x1, double y1, double x2, double y2) {
    double a = rad2deg(std::atan2(-(y2 - y1), x2 - x1));
    return a < 0 ? a + 360.0 : a;
}
inline double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

struct Color {
    uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Color&) const = default;
    static Color hex(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}; }
};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

struct Rect {
    double l = 0, t = 0, r = 0, b = 0;
    bool contains(double x, double y) const { return x >= l && x < r && y >= t && y < b; }
    bool overlaps(const Rect& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
    double width() const { return r - l; }
    double height() const { return b - t; }
};

// Distance between two boxes, 0 when they touch or overlap.
inline double box_distance(const Rect& a, const Rect& b) {
    double dx = std::max({0.0, a.l - b.r, b.l - a.r});
    double dy = std::max({0.0, a.t - b.b, b.t - a.b});
    return std::hypot(dx, dy);
}

// Faults in our own data (scenes, sprites, sound names): never silently defaulted.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace eng
