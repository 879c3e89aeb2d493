// The stand-in for the game's skill data: what each skill asks of the hero who casts it and the one it hits.
#pragma once

#include "stage/geometry.h"

namespace stage {

// Where a hero who faces right releases the skill, in its own unscaled pixels from its feet.
point attack_point_of(double skillid);

// The skill action that the skill starts on its caster, and the hurt action on the hero it hits.
double launch_action_of(double skillid);
double bear_action_of(double skillid);

}  // namespace stage
