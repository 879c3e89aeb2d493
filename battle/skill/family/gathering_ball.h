// Gathering balls: motes feed a ball that grows high above the caster and is then hurled at the target.
#pragma once

#include "battle/skill/show.h"

namespace battle {

// Begins the show and builds it: the circle, the motes, the ball, and the burst where it lands.
void throw_gathering_ball(user_data ud, const circle_preset& circle, point release_point, point hurt_point);

// Posts "hit", the shakes and "end".
void finish_gathering_ball(user_data ud);

}  // namespace battle
