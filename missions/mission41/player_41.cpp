#include "missions/mission41/player_41.h"

#include <algorithm>
#include <limits>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission41/muro_41.h"
#include "missions/mission41/plataforma_41.h"
#include "missions/mission41/puerta_41.h"

namespace {
// A jump leaves the ground at this speed: under the scene's gravity he rises about 120 units, enough
// for the next ledge 95 up with his feet clear of its edge, and two rows up leave room for his head.
// The spring's push, twice the jump's, throws him against the ceiling and onto the top ledge.
constexpr double kJumpSpeed = 8.9;  // units per step
// The drawn runner's arms swing wide of his body; the body is what meets ledges and walls.
constexpr double kBodyWidth = 30, kBodyHeight = 48;
constexpr double kFootfallReach = 5;
}  // namespace

void player_41::create() {
    eng::PhysicsWorld& world = game().physics();
    eng::BodyDef def;
    def.mass = kJumpImpulse / (kJumpSpeed * world.scale() * eng::kStepsPerSecond);
    def.shapes = {eng::Shape::box(kBodyWidth, kBodyHeight)};
    // No grip: sliding down a wall or a ledge's face must not hold him there.
    def.friction = 0;
    def.restitution = 0;
    def.fixed_rotation = true;
    set_body(world.make_body(*this, def));
    set_timer(0, kStepEvery);
}

bool player_41::running() const {
    return sprite != nullptr && sprite->name == "spr_run_41";
}

bool player_41::coming_down() const {
    constexpr double kFalling = 0.5;  // units per step; standing or running on, he keeps his height
    return std::max(y - yprevious, last_drop_) > kFalling;
}

void player_41::run_sprite() {
    set_sprite("spr_run_41");
    anim_speed = kRunAnim;
}

void player_41::timer(int index) {
    if (index != 0) return;
    if (kit::play_runs(*this) && sonarpasos == 1) play_sound(game(), "snd_step_suave");
    set_timer(0, kStepEvery);
}

void player_41::step() {
    Globals& gl = G(*this);
    if (kit::play_runs(gl)) {
        const double side = direccion == 1 ? 1 : -1;
        if (on_ground()) {
            if (!running()) run_sprite();
            body().set_velocity(kRunSpeed * side, body().vy());
        } else {
            if (running()) {
                set_sprite("spr_jump_41");
                frame = 0;  // the take-off first, whatever stride he left the ground in
            }
            body().set_velocity(body().vx() / kAirDrag, body().vy());
        }
        xscale = side;
        const auto floors = game().all<solido>();
        if (!floors.empty()) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const solido* s : floors) nearest = std::min(nearest, distance_to(*s));
            sonarpasos = nearest <= kFootfallReach ? 1 : 0;
        }
    } else {
        anim_speed = 0;
    }
    gl.puntajeparcial = gl.puntajej[41];
}

void player_41::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    if (other.is<muro_41>()) {
        // Turned away from the wall rather than flipped: the touch goes on for a few steps while he
        // pulls clear, and flipping in each of them would turn him back into it and pin him there.
        const eng::Rect wall = other.bbox();
        direccion = (wall.l + wall.r) / 2 > x ? 0 : 1;
    } else if (other.is<plataforma_41>()) {
        if (kit::play_runs(gl) && on_ground()) {
            if (!running()) run_sprite();
            gl.puntajej[41] = static_cast<plataforma_41&>(other).puntaje;
        }
    } else if (other.is<puerta_41>()) {
        gl.puntajej[41] = 10;
        kit::raise_win(gl);
    }
}

void player_41::touch_press() {
    if (!kit::play_runs(*this) || !running()) return;
    play_sound(game(), "snd_saltar");
    body().apply_impulse(x, y, 0, -kJumpImpulse);
}

void player_41::animation_end() {
    if (!running()) anim_speed = 0;
}
