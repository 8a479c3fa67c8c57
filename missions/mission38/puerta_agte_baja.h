#pragma once
#include "missions/mission38/puerta_agte.h"

// A door that slides down into the wall below its doorway when the button is pressed.
class puerta_agte_baja : public puerta_agte {
public:
    void step() override;
};
