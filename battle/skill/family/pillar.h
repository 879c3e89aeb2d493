// Pillars: over a flat circle, three smoking pillars rise one after another near the caster.
#pragma once

#include "battle/skill/show.h"

namespace battle {

struct pillar_spot {
  double forward = 0;  // how far from the release point toward the opponent it stands
  double drop = 0;     // and how far below
  double start_time = 0;
};

struct pillar_skill {
  circle_preset circle{};
  double circle_scale = 1.2;
  short_list<pillar_spot, 3> pillars{};  // back to front, whatever their start times
  double pillar_scale = 1;               // the same near and far
};

void pillar_launch(user_data ud, const pillar_skill& show, point release_point, double scale);

}  // namespace battle
