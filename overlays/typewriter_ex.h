#pragma once
// An example of the typewriter for a scene designer to place and change: it types its text where
// it stands and clicks on every character, whatever the sound switch says.
#include "engine/instance.h"
#include "overlays/typewriter.h"

class TYPEWRITER_EX : public eng::Instance, public Typewriter {
public:
    void create() override;
    void timer(int k) override;
    void draw(eng::Canvas& c) override;
};
