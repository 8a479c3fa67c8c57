#pragma once
// What a bot reads of a ball that flies on 45-degree diagonals between walls above, below and at
// the far end, and comes back to a player's face on the left: the walls as they stand on screen,
// and where the ball will reach the face.
#include <algorithm>
#include <string>

#include "engine/game.h"
#include "tests/missions/mission_fixture.h"

namespace missiontest {

// The walls of one kind: the wide ones above and below the middle of the screen, and the tall one
// at the far end.
struct RallyWalls {
    double top = -1e9, bottom = 1e9, end = 1e9;
    RallyWalls(MissionRun& run, const std::string& kind) {
        for (eng::Instance* w : run.all(kind)) {
            const eng::Rect b = w->bbox();
            if (b.height() > b.width())
                end = std::min(end, b.l);
            else if (b.b < 360)
                top = std::max(top, b.b);
            else
                bottom = std::min(bottom, b.t);
        }
    }
};

// The height at which the ball, moving by (dx, dy) in its last step, comes to the player's face
// (the face's x, not counting the ball's radius): its path folded off the walls.
inline double meeting_height(const RallyWalls& walls, const eng::Instance& ball, double face, double dx,
                             double dy) {
    const double r = ball.bbox().width() / 2;
    const double at = face + r;
    const double lo = walls.top + r, hi = walls.bottom - r, far = walls.end - r;
    // Along a 45-degree path the ball climbs or falls as far as it travels across.
    double across = dx < 0 ? ball.x - at : (far - ball.x) + (far - at);
    double y = ball.y, sy = dy < 0 ? -1 : 1;
    while (across > 0) {
        const double room = std::max(0.0, sy < 0 ? y - lo : hi - y);
        const double run_to = std::min(room, across);
        y += sy * run_to;
        across -= run_to;
        if (across > 0) sy = -sy;
    }
    return y;
}

}  // namespace missiontest
