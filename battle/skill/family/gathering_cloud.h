// Gathering clouds: motes close in on a point above the target, and four bursts go off around it.
#pragma once

#include "battle/skill/show.h"

namespace battle {

// The skill's root stands at the gathering point, so whatever belongs with the circle at the caster must be
// placed from the circle's centre. This is the spot of its prelude: 30 px behind that centre.
inline constexpr circle_spot gathering_cloud_prelude{
    .x = -30, .y = 0, .times_side = true, .plus_centre = true};

struct gathering_cloud_skill {
  circle_preset circle{};
  std::string_view mote_anim{};
};

void gathering_cloud_launch(user_data ud, const gathering_cloud_skill& show, point release_point,
                            point hurt_point);

}  // namespace battle
