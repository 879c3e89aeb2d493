// The caster stares the opponent down, amid speed lines.
#include "battle/skill/family/glaring_eyes.h"

namespace battle::skill_011 {

// The glow is left at the flat form's pink_glow. The launch flash sits 30 below the circle's
// centre, the same spot as the form's default spread glow.
constexpr glaring_eyes_skill show{
    .circle = {.circle_form = form::flat,
               .circle_set = 12,
               .stay_time = 4200,
               .launch_flash_at = {mgr_root, 2, off_circle(0, 30)},
               .launch_flash_scale = {2, 2}},
    .eye_image = "dingshen1",
    .emitter_file = "partical/par_skill_011.xml",
};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/, double scale) {
  open_glaring_eyes(ud, show, {src_x, src_y});
  // Under mgr_root the release point is given in scene coordinates; under skill_root it would be
  // an offset. The size follows the launch: 1.6 near, 1.0 far.
  speed_lines(ud, {.play_count = 4,
                   .parent = mgr_root,
                   .draw_layer = 4,
                   .attach_delay = 200,
                   .at = {src_x, src_y},
                   .scale = 2 * scale});
  finish_glaring_eyes(ud);
}

}  // namespace battle::skill_011
