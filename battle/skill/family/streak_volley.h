// Streak volleys (`volley_skill`, whose scatter form is skill 031): green streaks fly level at the opponent,
// and a small circle opens where each one lands.
#pragma once

#include "battle/skill/family/volley.h"
#include "battle/skill/show.h"

namespace battle {

struct streak_volley_skill {
  circle_preset circle{};
  double circle_drop = 0;         // how far below the release point it stands
  circle_preset hurt_mofazhen{};  // the impact circles
  volley_spread spread{};         // where the shots land, from the hurt point
};

void streak_volley_launch(user_data ud, const streak_volley_skill& show, point release_point,
                          point hurt_point);

}  // namespace battle
