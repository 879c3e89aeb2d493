// A jet from a green circle strikes the opponent at the caster's own height, in a great green flash.
#include "battle/skill/family/cast_strike.h"

namespace battle::skill_056 {

constexpr cast_strike_skill show{
    .circle = {.circle_form = form::upright},
    .hit = 1100,
    .end = 2800,
    .anim_name = "skill_56_1",
    .shui_w = 150,
    .gravityy = unset,
    .setback = 80,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  const double cast_end = cast_strike_launch(ud, show, {src_x, src_y}, scale);
  add_target_anim(ud, "skill_56_2",
                  {.attach_delay = cast_end,
                   .at = {dst_x, src_y},
                   .mirrored_at = point{dst_x - 200, src_y},
                   .scale = 2.5 * scale});
  flash_image(ud, {.image_name = "halo_g2",
                   .attach_delay = cast_end - 200,
                   .at = in_scene(dst_x, dst_y),
                   .scale = 8,
                   .keys = held_flash});
  shake_pairs(ud, {1000, 1400});
}

}  // namespace battle::skill_056
