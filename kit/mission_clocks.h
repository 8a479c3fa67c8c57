#pragma once
// The clocks of the timed missions: each counts whole seconds down while play runs, shows what is
// left, and at zero loses the mission (or, for the survival missions, wins it).
#include "engine/instance.h"

// Late zero: the clock shows 0 for one more second before it acts. Prompt zero: it acts on the
// tick that reaches 0.
enum class ClockZero { late, prompt };
enum class ClockOutcome { lose, win };

struct ClockRules {
    int seconds;
    int first_tick;  // steps from the clock's creation to its first tick
    ClockZero zero;
    ClockOutcome outcome;
};

class mission_clock : public eng::Instance {
public:
    double tiempo = 0;  // whole seconds left

    void create() override;
    void timer(int index) override;
    void draw(eng::Canvas&) override {}
    void draw_screen(eng::Canvas& c) override;

protected:
    explicit mission_clock(ClockRules rules) : rules_(rules) {}
    // The gate hook: whether a tick during play may take a second off.
    virtual bool may_count() const { return true; }

private:
    void act_at_zero();
    ClockRules rules_;
};

class reloj_juego3 : public mission_clock {
public:
    reloj_juego3() : mission_clock({60, 60, ClockZero::late, ClockOutcome::lose}) {}
};
class reloj_juego7 : public mission_clock {
public:
    reloj_juego7() : mission_clock({30, 30, ClockZero::late, ClockOutcome::lose}) {}
};
class reloj_juego14 : public mission_clock {
public:
    reloj_juego14() : mission_clock({30, 60, ClockZero::prompt, ClockOutcome::lose}) {}
};
class reloj_juego15 : public mission_clock {
public:
    reloj_juego15() : mission_clock({45, 60, ClockZero::prompt, ClockOutcome::lose}) {}
};
class reloj_juego30 : public mission_clock {
public:
    reloj_juego30() : mission_clock({20, 60, ClockZero::prompt, ClockOutcome::lose}) {}
};
// Mission 39 reads `tiempo` for its score.
class reloj_juego39_ganador : public mission_clock {
public:
    reloj_juego39_ganador() : mission_clock({30, 60, ClockZero::prompt, ClockOutcome::win}) {}
};
class reloj_juego42 : public mission_clock {
public:
    reloj_juego42() : mission_clock({15, 60, ClockZero::prompt, ClockOutcome::lose}) {}
};
class reloj_juego46 : public mission_clock {
public:
    reloj_juego46() : mission_clock({60, 60, ClockZero::prompt, ClockOutcome::lose}) {}
};

// Clocks with a rule of their own are the mission's: it derives from mission_clock with its rules
// and fills in the hooks, a gate on counting (may_count) or a score that follows the time left
// (step), and registers the kind itself:
//
//   class reloj_juego49 : public mission_clock {
//   public:
//       reloj_juego49() : mission_clock({30, 60, ClockZero::prompt, ClockOutcome::lose}) {}
//   protected:
//       bool may_count() const override;  // once the sight has started moving
//   };
