#pragma once
// The privacy-policy screen: what it says, the tick box, the link to the full terms and the play
// button that records the answer.
#include <string>

#include "engine/instance.h"

// The title and the text of the policy.
class texto_politica : public eng::Instance {
public:
    void create() override;
    void draw(eng::Canvas& c) override;

private:
    std::string title_, body_;
};

// Shows the answer; a press flips it, and nothing is written until the play button is released.
class checkbox : public eng::Instance {
public:
    void create() override;
    void step() override;
    void press_on() override;
    void draw(eng::Canvas& c) override;

private:
    std::string label_;
};

// Records the answer on every release over it, and moves on only once the box is ticked; it looks
// pressed while the finger stays on it. Before the master controller exists, the back key is its to
// answer.
class play_policy : public eng::Instance {
public:
    void create() override;
    void step() override;
    void release_on() override;
    void key_back() override;
    void draw(eng::Canvas& c) override;

private:
    std::string label_;
};

// Opens the full terms and privacy page on the press, and looks pressed while the finger stays.
class terminos : public eng::Instance {
public:
    void create() override;
    void step() override;
    void press_on() override;
    void draw(eng::Canvas& c) override;

private:
    std::string label_;
};
