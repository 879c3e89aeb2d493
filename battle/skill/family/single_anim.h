// Single animations: an upright circle opens at the caster, and one large animation plays at the opponent.
#pragma once

#include "battle/skill/show.h"

namespace battle {

struct single_anim {
  std::string_view anim_name{};
  int play_count = 1;
  double size = 1;     // times the launch's scale
  point off_target{};  // how far from the hurt point it stands
};

struct single_anim_skill {
  circle_preset circle{};
  double circle_start = 200;
  single_anim main_anim{};
  double hit = 0;
  double end = 0;
  moments shakes{};
};

void single_anim_launch(user_data ud, const single_anim_skill& show, point release_point, point hurt_point,
                        double scale);

}  // namespace battle
