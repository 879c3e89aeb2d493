// Sand rises around the caster and whirls into a storm.
#include "battle/skill/family/aura.h"

namespace battle::skill_033 {

// Hands a fixed description to the aura launcher, which gets both positions and the scale. The
// second animation and the speed lines share a delay of 750, so move both together to keep the
// whirl in step.
constexpr speed_line_aura_skill show{
    .circle = {.circle_form = form::flat, .circle_set = 10, .glow = red_glow, .launch_flash_scale = {2, 0.6}},
    .circle_drop = 30,
    .anims = {{.anim_name = "skill_33_1", .drop = 20},
              {.anim_name = "skill_33_2",
               .play_count = 5,
               .attach_delay = 750,
               .drop = 20,
               .size = fixed_size(2)}},
    .speed_lines_delay = 750,
    .speed_lines_size = fixed_size(2),
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  aura_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_033
