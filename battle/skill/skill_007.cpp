// A hail of green streaks crosses to the opponent and rings it with small circles.
#include "battle/skill/family/streak_volley.h"

namespace battle::skill_007 {

constexpr streak_volley_skill show{
    .circle = {.circle_form = form::upright,
               .stay_time = 3200,
               .background_ring = ring_place{1.0, ahead(-50)},
               .base_scale = 1.1},
    .hurt_mofazhen = {.circle_form = form::hurt},
    // A little to the left of the hurt point, for both facings.
    .spread = {.random_x = {-100, 80}, .random_y = {-150, 210}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  streak_volley_launch(ud, show, {src_x, src_y}, {dst_x, dst_y});
}

}  // namespace battle::skill_007
