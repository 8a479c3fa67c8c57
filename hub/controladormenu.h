#pragma once
#include <array>

#include "core/saved_files.h"
#include "engine/instance.h"

class juego1;
class animacion_menu;

// The hub's controller: it builds the block stack from the progress file (dropped in fresh from
// the menu, or restored where it lay on a return from a mission), shakes the hub while a won
// mission's block is still to burst, puts a new block above the column of a burst one, and writes
// the progress back whenever the hub is left.
class controladormenu : public eng::Instance {
public:
    std::array<int, bv::kHubBlocks + 1> bloque{};  // instance ids of the blocks, by slot 1 … 24
    int barrainfo = 0;                             // instance id of the info bar
    std::array<double, bv::kHubBlocks + 1> bloquex{}, bloquey{};  // where the blocks lay, from the file
    double barrainfox = 0, barrainfoy = 0;
    double xxv = 0, yyv = 0;  // the view's origin, about which the hub shakes

    void create() override;
    void scene_start() override;
    void step() override;
    void end_step() override;
    void scene_end() override;
    void key_space() override;
    void draw(eng::Canvas&) override {}

    juego1* block(int slot) const;
    animacion_menu* bar() const;

private:
    void read_progress();
    void build_fresh();
    void restore();
    void place_block(int slot, double x, double y, double number);
    void drop_unreachable_win();
    void shake();
};
