// Ghost swarms: 31 sprites sweep from behind the caster into a tall column around it, dart toward the
// opponent and fade there under a flash.
#pragma once

#include "battle/skill/show.h"

namespace battle {

struct ghost_swarm_skill {
  circle_preset circle{};
  short_list<std::string_view, 3> anim_names{};  // at least one; the sprites take them in turn
  int draw_layer = 2;                            // of the swarm as a whole
  std::string_view flash_name = "halo_p";
};

void ghost_swarm_launch(user_data ud, const ghost_swarm_skill& show, point release_point, point hurt_point,
                        double scale);

}  // namespace battle
