#pragma once
// The reset and rate screens: a panel slides down with two buttons in tow and types its question
// once it is far enough down.
#include <string>

#include "overlays/drop_panel.h"
#include "overlays/typewriter.h"

class question_panel : public drop_panel, public Typewriter {
public:
    int left_id = 0, right_id = 0;  // the buttons it brought

    void create() override;
    void timer(int k) override;
    void step() override;
    void draw_screen(eng::Canvas& c) override;

protected:
    // In the language of the global idioma.
    virtual std::string question() const = 0;
    // Creates whichever of its two buttons is missing, 260 units either side of its centre.
    virtual void bring_buttons() = 0;

    static constexpr double kButtonSpread = 260;
};
