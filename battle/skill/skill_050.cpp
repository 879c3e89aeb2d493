// A ball stands on the opponent, with speed lines around it and a pink flash behind.
#include "battle/skill/show.h"

namespace battle::skill_050 {

// Opens the show and its circle at the caster, then builds the rest at the opponent on fixed
// delays: the ball at 600, the flash and speed lines together at 900. There is no shake and no
// separate impact effect, so the flash marks the hit.
constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 4,
    .still_ring = true,
    .launch_flash_scale = {4, 1.2},
    .launch_flash_keys = {{0, 0}, {300, 0.8}, {1300, 0.8}, {1600, 0}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  const position above_target = in_scene(dst_x, dst_y - 50);

  open_show(ud, {src_x, src_y}, {.hit = 1200, .end = 2800});
  mofazhen(ud, circle, src_x, src_y, 1.2, 200);
  add_animation(ud, {.anim_name = "skill_50",
                     .attach_delay = 600,
                     .at = in_scene(dst_x, dst_y),
                     .anchor = standing,
                     .scale = 2 * scale});
  // Reaches full strength at 900 + 300 = 1200, the hit time, and fades out by 1700. Layer 0 keeps
  // it behind the ball.
  flash_image(ud, {.image_name = "halo_p",
                   .draw_layer = 0,
                   .attach_delay = 900,
                   .at = above_target,
                   .scale = 8,
                   .bind_delay = 1100,
                   .keys = {{0, 0}, {300, 1.0}, {600, 1.0}, {800, 0}}});
  speed_lines(ud, {.attach_delay = 900, .at = above_target, .scale = 3 * scale});
}

}  // namespace battle::skill_050
