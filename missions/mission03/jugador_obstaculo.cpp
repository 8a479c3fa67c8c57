/*
 * Gives an opponent a static round body and moves him on a timer that sets itself again at each
 * firing.
 */
#include "missions/mission03/jugador_obstaculo.h"

#include "core/sound.h"
#include "engine/game.h"
#include "kit/play_state.h"
#include "missions/mission03/footballer_drawing.h"
#include "missions/mission03/pelota.h"

void jugador_obstaculo::create() {
    eng::BodyDef def;
    // Nothing pushes him: the ball and the player bounce off him as off a post.
    def.type = eng::BodyDef::Type::Static;
    def.shapes = {eng::Shape::circle(kRadius)};
    def.friction = 0.3;
    def.restitution = 0.3;
    set_body(game().physics().make_body(*this, def));
    set_timer(0, kJumpEvery);
}

void jugador_obstaculo::timer(int index) {
    if (index != 0) return;
    if (kit::play_runs(*this)) {
        // He keeps his x and moves through the body, so that his collision shape goes with him.
        body().set_position(x, game().rng().range(pelota::kPitchTop, pelota::kPitchBottom));
        play_sound(game(), "snd_pip");
    }
    // Set outside the play check; otherwise a firing while play is stopped would be his last.
    set_timer(0, kJumpEvery);
}

void jugador_obstaculo::draw(eng::Canvas& c) {
    draw_footballer(*this, c);
}
