// The caster stares the opponent down with green eyes.
#include "battle/skill/family/glaring_eyes.h"

namespace battle::skill_052 {

// Runs the glare in two steps, opening it with the circle, eye image and emitter set here, then
// finishing it. The opponent's position and the scale are ignored, so everything is placed from
// the caster's release point alone.
constexpr glaring_eyes_skill show{
    .circle = {.circle_form = form::flat,
               .circle_set = 6,
               .glow = green_glow,
               .stay_time = 3200,
               .base_scale = 0.9,
               .spread_at = {mgr_root, 0, off_circle(0, 15)},
               .launch_flash_at = {mgr_root, 0, off_circle(0, 30)},
               .launch_flash_scale = {2, 2},
               .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {900, 0.8}, {1200, 0}}},
    .eye_image = "green2",
    .emitter_file = "partical/par_skill_052.xml",
};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/,
                double /*scale*/) {
  open_glaring_eyes(ud, show, {src_x, src_y});
  finish_glaring_eyes(ud);
}

}  // namespace battle::skill_052
