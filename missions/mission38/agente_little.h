#pragma once
#include "missions/mission38/agente.h"

// The agent in small form: the same agent at half his size, who slips through gaps he would not fit
// and grows back, visible, after his time is up.
class agente_little : public agente {
public:
    static constexpr double kScale = 0.5;

    void create() override;
    void timer(int index) override;

protected:
    void shrink() override;
};
