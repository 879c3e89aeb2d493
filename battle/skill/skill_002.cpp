// A gust leaves the caster, and a storm breaks over the opponent.
#include "battle/skill/family/cast_strike.h"

namespace battle::skill_002 {

constexpr gust_strike_skill show{
    .circle = {.circle_form = form::flat,
               .launch_flash_scale = {4, 1.2},
               .launch_flash_keys = {{0, 0.5}, {400, 0.8}, {700, 0}}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  gust_strike_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_002
