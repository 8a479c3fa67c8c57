#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/kinds.h"
#include "engine/types.h"

namespace eng {

class Game;
class Canvas;
class Body;
struct Sprite;

inline constexpr int kTimerCount = 12;

// One object of the game. A kind overrides the handlers it reacts to; the rest is shared state.
class Instance {
public:
    // Out of line, like the destructor: the body an instance may own is a type this header only names.
    Instance();
    virtual ~Instance();

    // --- handlers, in the order a step runs them ---
    virtual void create() {}
    virtual void begin_step() {}
    virtual void timer(int /*index*/) {}
    virtual void touch_press() {}    // a press anywhere
    virtual void touch_hold() {}     // every step a touch is held
    virtual void touch_release() {}  // a release anywhere
    virtual void press_on() {}       // a press inside this instance's box
    virtual void release_on() {}     // a release inside this instance's box
    virtual void pointer_leave() {}  // the pointer moved out of this instance's box
    // A button answers true for a screen point on it: a touch that begins there is the button's for
    // its whole life, and only the button's handlers hear its press, its held steps and its release.
    // Whatever plays under the button never learns that the finger was down.
    virtual bool claims_touch(double /*screen_x*/, double /*screen_y*/) const { return false; }
    virtual void key_back() {}
    virtual void key_space() {}
    virtual void key_t() {}
    virtual void step() {}
    virtual void contact(Instance& /*other*/) {}
    virtual void end_step() {}
    virtual void outside_scene() {}
    virtual void animation_end() {}
    virtual void scene_start() {}
    virtual void scene_end() {}
    virtual void removal() {}
    // Drawing must not change the game's state: headless runs skip it when nothing is looked at.
    virtual void draw(Canvas& c);         // world layer; default draws the sprite
    virtual void draw_screen(Canvas& c);  // the 1280×720 screen layer; default nothing

    // --- actions ---
    // Runs the removal handler now; the instance is skipped from then on and freed after the phase.
    void destroy();
    void set_timer(int index, double steps);
    int timer_left(int index) const { return timers_[index]; }
    void set_sprite(std::string_view name);
    void set_sprite(const Sprite* s);
    // True in the one step in which the shown frame first becomes k.
    bool frame_reached(int k) const;
    int shown_frame() const;
    // A touch that began on this instance's box is still down and has not left it: what a button
    // shows as pressed. Sliding back onto it does not press it again.
    bool finger_on() const { return finger_on_; }
    void draw_self(Canvas& c);

    // Bounding box: the sprite's collision box, scaled and turned with the instance, axis-aligned.
    Rect bbox() const;
    Rect bbox_at(double px, double py) const;
    bool is(const Kind& k) const { return kind_->is_a(&k); }
    template <class T>
    bool is() const;
    // Would this instance's box at (px, py) overlap no solid instance?
    bool place_free(double px, double py) const;
    // Distance between this instance's box and the other's, 0 when touching.
    double distance_to(const Instance& other) const;
    // Distance from this instance's box to a scene point, 0 when the box holds it.
    double distance_to_point(double px, double py) const;

    const Kind& kind() const { return *kind_; }
    Game& game() const { return *game_; }
    int id() const { return id_; }
    bool alive() const { return !removed_; }
    bool has_body() const { return body_ != nullptr; }
    Body& body() { return *body_; }
    const Body& body() const { return *body_; }
    void set_body(std::unique_ptr<Body> b);
    void remove_body();

    // --- state every instance has ---
    double x = 0, y = 0;
    double xstart = 0, ystart = 0;
    double xprevious = 0, yprevious = 0;
    double hspeed = 0, vspeed = 0;  // plain motion, units per step, for instances without a body
    const Sprite* sprite = nullptr;
    double frame = 0;       // frame index; the frame shown is its floor modulo the frame count
    double anim_speed = 1;  // frames per step
    double xscale = 1, yscale = 1;
    double angle = 0;  // drawing angle, degrees counter-clockwise
    Color tint = kWhite;
    double alpha = 1;
    int depth = 0;  // a smaller depth draws later, on top
    bool visible = true;
    bool persistent = false;  // survives scene changes

private:
    friend class Game;
    Game* game_ = nullptr;
    const Kind* kind_ = nullptr;
    int id_ = 0;
    bool removed_ = false;
    bool pointer_inside_ = false;
    bool finger_on_ = false;
    double frame_before_ = -1;  // frame index before this step's animation advance
    std::array<int, kTimerCount> timers_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    bool any_timer_ = false;  // lets the timer phase skip instances that never set one
    std::unique_ptr<Body> body_;
};

template <class T>
bool Instance::is() const {
    return is(kind_->registry->of<T>());
}

}  // namespace eng
