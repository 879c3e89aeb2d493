// A low hail of green streaks crosses to the opponent and rings it with small circles.
#include "battle/skill/family/streak_volley.h"

namespace battle::skill_020 {

constexpr streak_volley_skill show{
    .circle = {.circle_form = form::upright,
               .stay_time = 3200,
               .background_ring = ring_place{1.0, ahead(-50)},
               .base_scale = 1.1,
               .spread_at = {skill_root, 0, ahead(-30, 20)}},
    .circle_drop = 30,
    .hurt_mofazhen = {.circle_form = form::hurt},
    .spread = {.random_x = {-100, 100}, .random_y = {-80, 280}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  streak_volley_launch(ud, show, {src_x, src_y}, {dst_x, dst_y});
}

}  // namespace battle::skill_020
