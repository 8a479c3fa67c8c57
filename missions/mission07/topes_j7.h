#pragma once
// The buffer stops at the two ends of the cowboy's track: touching one turns him back.
#include <string_view>

#include "engine/instance.h"

class tope_j7 : public eng::Instance {
public:
    void create() override;

protected:
    virtual std::string_view sprite_name() const = 0;
};

class tope_arriba_j7 : public tope_j7 {
protected:
    std::string_view sprite_name() const override { return "spr_tope_arriba_j7"; }
};

class tope_abajo_j7 : public tope_j7 {
protected:
    std::string_view sprite_name() const override { return "spr_tope_abajo_j7"; }
};
