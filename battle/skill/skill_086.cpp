// Motes gather into a ball above the caster; an animation marks the target before the ball strikes it.
#include "battle/skill/family/gathering_ball.h"

namespace battle::skill_086 {

constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 4,
    .stay_time = 3200,
    .still_ring = true,
    .launch_flash_scale = {2, 0.6},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  throw_gathering_ball(ud, circle, {src_x, src_y}, {dst_x, dst_y});
  // The mark is never mirrored, so its offsets for the two facings are not opposites.
  const double offset_x = api_scene_hero_launch_get_side(ud) == -1 ? 40 : -100;
  add_animation(ud, {.anim_name = "skill_86",
                     .play_count = 2,
                     .attach_delay = 900,
                     .at = in_scene(dst_x + offset_x, dst_y - 100),
                     .anchor = standing,
                     .scale = 2 * scale});
  finish_gathering_ball(ud);
}

}  // namespace battle::skill_086
