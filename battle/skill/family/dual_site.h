// Dual-site storms (`dual_site_skill`): wind gathers on the caster while a storm stands on the opponent and
// strikes three times.
#pragma once

#include "battle/skill/show.h"

namespace battle {

// Opens the show: the circle, the wind and the storm.
void dual_site_storm(user_data ud, const circle_preset& circle, point release_point, point hurt_point,
                     double scale);

// The storm's three impacts and its shake.
void dual_site_strikes(user_data ud, point release_point, point hurt_point);

}  // namespace battle
