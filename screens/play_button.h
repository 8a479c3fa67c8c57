#pragma once
// The menu's big play button. Its label types itself out once the button has met the bar, then
// blinks.
#include "engine/types.h"
#include "screens/menu_button.h"

class play : public menu_button {
public:
    int letra = 0;   // letters of the label typed so far
    double vel = 8;  // mean typing delay, in steps
    double escalar = 1.3;
    eng::Color color = eng::kWhite;
    int dibujar = 1;  // 1 while the label is shown

    void create() override;
    void timer(int k) override;
    void draw(eng::Canvas& c) override;

protected:
    void pressed() override;

private:
    void set_typing_timer();
};
