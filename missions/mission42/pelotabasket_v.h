#pragma once
// A spare ball lying by the court; each one is turned its own way.
#include "engine/instance.h"

class pelotabasket_v : public eng::Instance {
public:
    void create() override;
};
