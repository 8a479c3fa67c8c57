#pragma once
namespace eng {
class Canvas;
}

// Every panel that comes down over play dims the whole screen under itself first.
void draw_darkening_layer(eng::Canvas& c);
