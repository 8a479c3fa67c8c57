#pragma once
#include "missions/mission38/llave_38.h"

// The maze's second key, a key card: it opens the exit just as well.
class llave2_38 : public llave_38 {};
