#pragma once
// The bodies of swimmers are ovals a little inside their drawn box: a fin or a foot brushing
// another does not count as a touch, the round of a belly does.
#include "engine/instance.h"
#include "engine/physics.h"

// An eight-sided outline within the oval that fills `fraction` of the instance's box, centred on it.
eng::Shape oval_within_box(const eng::Instance& i, double fraction);
