// Motes gather into a ball above the caster, over a long glow, and the ball is hurled at the target.
#include "battle/skill/family/gathering_ball.h"

namespace battle::skill_043 {

constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 4,
    .stay_time = 3200,
    .still_ring = true,
    .launch_flash_scale = {4, 1.2},
    .launch_flash_keys = {{0, 0}, {300, 0.8}, {1700, 0.8}, {1900, 0}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  throw_gathering_ball(ud, circle, {src_x, src_y}, {dst_x, dst_y});
  finish_gathering_ball(ud);
}

}  // namespace battle::skill_043
