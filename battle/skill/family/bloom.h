// Blooms (`bloom_skill`): over a flat circle, animations open together on the caster, and flashes follow.
#pragma once

#include "battle/skill/show.h"

namespace battle {

struct bloom_args {
  std::string_view anim_name{};
  int play_count = 1;
  int draw_layer = 2;
  position at{};
  anchor_points anchor = standing;
  double size = 3;  // times the launch's scale
};

// One of the animations that open on the skill's root at 600 ms.
scene_obj bloom_anim(user_data ud, const bloom_args& bloom, double scale);

// The long bloom that throws a stream of bolts at the opponent.
struct bolt_bloom_skill {
  circle_preset circle{};
  double circle_start = 200;
  std::string_view halo{};  // the image of both flashes
};

void bolt_bloom_launch(user_data ud, const bolt_bloom_skill& show, point release_point, point hurt_point,
                       double scale);

}  // namespace battle
