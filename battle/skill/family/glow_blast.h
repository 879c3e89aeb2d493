// Glow and blast: the caster glows over a flat circle amid rising sparks, an animation plays on the opponent,
// and a blast follows just before it ends.
#pragma once

#include "battle/skill/family/glow.h"

namespace battle {

// What goes off at the hurt point.
struct baozha_look {
  std::string_view first_halo{};
  std::string_view second_halo{};
  std::string_view burst = "effect/eff_bo_yellow";
  std::string_view ring_file = "partical/par_red_quan.xml";
  double hit_delay = 0;  // from the blast
};

struct glow_blast_skill {
  circle_preset circle{};
  std::string_view caster_halo{};
  glow_files files{};
  double glow_rise = 0;  // how far above the release point the emitters stand, at every scale
  baozha_look blast{};
};

// "hit" follows the animation's run time and "end" does not, so a long animation puts "hit" after "end".
void glow_blast_launch(user_data ud, const glow_blast_skill& show, point release_point, point hurt_point,
                       double scale);

}  // namespace battle
