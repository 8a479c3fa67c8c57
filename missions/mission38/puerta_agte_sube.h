#pragma once
#include "missions/mission38/puerta_agte.h"

// A door that slides up into the wall above its doorway when the button is pressed.
class puerta_agte_sube : public puerta_agte {
public:
    void step() override;
};
