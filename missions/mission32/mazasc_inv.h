#pragma once
// A thrown mace's invisible copy: what kills the warrior when his mace comes back at him.
#include "kit/armed_copy.h"

class mazasc_inv : public kit::armed_copy {
public:
    void contact(eng::Instance& other) override;
};
