#pragma once
#include "kit/sensor_zone.h"

// The far bank. A frog that gets there is safe: it can no longer sink. The shore lies wholly past
// the line at which the frog's distance scores 10, so a frog on the bank has always won.
class meta_j10 : public sensor_zone {};
