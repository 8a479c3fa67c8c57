// The window's events as the game's one touch, and the fixed-rate step clock.
#include <gtest/gtest.h>

#include "app/step_clock.h"
#include "app/touch_input.h"

using Type = eng::InputEvent::Type;

namespace {

// Mouse coordinates pass as they are; fingers land on a 1280×720 window with no letterbox.
app::TouchInput make_touch() {
    return app::TouchInput({[](int x, int y) { return std::pair<double, double>(x, y); },
                            [](float nx, float ny) { return std::pair<double, double>(nx * 1280, ny * 720); }});
}

SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float nx, float ny, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
}

SDL_Event key(SDL_Keycode k, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

std::vector<std::string> described(const std::vector<eng::InputEvent>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) {
        const char* names[] = {"press", "move", "release", "back", "space", "t"};
        std::string s = names[int(e.type)];
        if (e.type == Type::press || e.type == Type::move || e.type == Type::release)
            s.append(" ").append(std::to_string(int(e.x))).append(" ").append(std::to_string(int(e.y)));
        out.push_back(s);
    }
    return out;
}

}  // namespace

TEST(TouchInput, AFingerTapArrivesOnceDespiteSdlsMadeUpMouseEvents) {
    app::TouchInput t = make_touch();
    // SDL sends each finger event a second time as a mouse event from SDL_TOUCH_MOUSEID.
    t.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    t.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 640, 180, SDL_TOUCH_MOUSEID));
    t.handle(finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f));
    t.handle(mouse_motion(960, 360, SDL_TOUCH_MOUSEID));
    t.handle(finger(SDL_FINGERUP, 7, 0.75f, 0.5f));
    t.handle(mouse_button(SDL_MOUSEBUTTONUP, 960, 360, SDL_TOUCH_MOUSEID));
    // …and may send mouse clicks again as fingers of SDL_MOUSE_TOUCHID.
    t.handle(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    EXPECT_EQ(described(t.take()), (std::vector<std::string>{"press 640 180", "move 960 360", "release 960 360"}));
    EXPECT_TRUE(t.take().empty());
}

TEST(TouchInput, OnlyTheFirstFingerOrTheMouseIsTheTouch) {
    app::TouchInput t = make_touch();
    t.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    t.handle(finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f));       // a second finger is ignored…
    t.handle(finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f));
    t.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 5, 5));      // …and so is the mouse meanwhile
    t.handle(mouse_motion(6, 6));
    t.handle(finger(SDL_FINGERUP, 2, 0.2f, 0.2f));
    t.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    t.handle(mouse_button(SDL_MOUSEBUTTONUP, 5, 5));        // the mouse never pressed
    t.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT));
    t.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 10, 20));
    t.handle(mouse_button(SDL_MOUSEBUTTONUP, 11, 21));
    EXPECT_EQ(described(t.take()),
              (std::vector<std::string>{"press 640 360", "release 640 360", "press 10 20", "release 11 21"}));
}

TEST(TouchInput, MovesBetweenStepsMergeAndKeysMapToTheGamesKeys) {
    app::TouchInput t = make_touch();
    t.handle(mouse_motion(1, 1));
    t.handle(mouse_motion(2, 2));
    t.handle(mouse_motion(3, 3));
    t.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 3, 3));
    t.handle(mouse_motion(4, 4));
    t.handle(mouse_motion(5, 5));
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_SPACE, SDLK_t, SDLK_a}) t.handle(key(k));
    t.handle(key(SDLK_SPACE, 1));  // held keys repeat; the game sees one press
    EXPECT_EQ(described(t.take()),
              (std::vector<std::string>{"move 3 3", "press 3 3", "move 5 5", "back", "back", "back", "space", "t"}));

    EXPECT_FALSE(t.take_fullscreen_toggle());
    t.handle(key(SDLK_F11));
    EXPECT_TRUE(t.take_fullscreen_toggle());
    EXPECT_FALSE(t.take_fullscreen_toggle());
    t.handle(key(SDLK_RETURN));
    EXPECT_FALSE(t.take_fullscreen_toggle()) << "a plain Enter is not a toggle";
    t.handle(key(SDLK_RETURN, 0, KMOD_LALT));
    EXPECT_TRUE(t.take_fullscreen_toggle());
    EXPECT_TRUE(t.take().empty()) << "the game sees no key of a fullscreen toggle";
    EXPECT_FALSE(t.quit_requested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    t.handle(quit);
    EXPECT_TRUE(t.quit_requested());
}

TEST(StepClock, SixtyStepsASecondCatchingUpAtMostFour) {
    app::StepClock c;
    EXPECT_EQ(c.advance(0.008), 0);
    EXPECT_EQ(c.advance(0.009), 1);  // the two halves add up
    int total = 0;
    for (int k = 0; k < 60; ++k) total += c.advance(1.0 / 60);
    EXPECT_EQ(total, 60);
    // A stall of a second runs four steps, not sixty, and leaves no debt behind.
    EXPECT_EQ(c.advance(1.0), app::StepClock::kMaxCatchUp);
    EXPECT_EQ(c.advance(0.001), 0);
    EXPECT_EQ(c.advance(3.0 / 60), 3);
    EXPECT_EQ(c.advance(-1), 0);  // a clock that jumps back runs nothing
}

TEST(StepClock, TellsAnIdleLoopHowLongItMaySleep) {
    app::StepClock c;
    EXPECT_NEAR(c.seconds_to_next_step(), 1.0 / 60, 1e-12);
    c.advance(0.01);
    EXPECT_NEAR(c.seconds_to_next_step(), 1.0 / 60 - 0.01, 1e-12);
    c.advance(0.01);  // one step run, 1/300 s owed towards the next
    EXPECT_NEAR(c.seconds_to_next_step(), 1.0 / 60 - (0.02 - 1.0 / 60), 1e-12);
}
