// Strikes without a cast: the caster only opens its circle, and animations swell at the opponent in a flash.
#pragma once

#include "battle/skill/show.h"

namespace battle {

struct target_only_skill {
  circle_preset circle{};
  short_list<std::string_view, 2> anim_names{};  // back to front, all at one point
  double drop = 0;                               // how far below the hurt point they stand
};

void target_only_launch(user_data ud, const target_only_skill& show, point release_point, point hurt_point,
                        double scale);

}  // namespace battle
