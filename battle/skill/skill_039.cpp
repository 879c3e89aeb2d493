// A jet from a blue circle strikes the opponent under a red flash.
#include "battle/skill/family/cast_strike.h"

namespace battle::skill_039 {

// Chains the strike to the cast through the returned end time, while the flash and the shake keep
// fixed delays of 1000. A change to the cast's length therefore moves the strike but not those
// two.
constexpr cast_strike_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 1,
               .glow = blue_glow,
               .base_scale = 1.5,
               .base_glow_scale = 1.3},
    .hit = 1200,
    .end = 2500,
    .anim_name = "skill_test",
    .shui_w = 220,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  const double cast_end = cast_strike_launch(ud, show, {src_x, src_y}, scale);
  add_target_anim(ud, "skill_test2",
                  {.attach_delay = cast_end, .at = {dst_x, dst_y + 30}, .scale = 2.5 * scale});
  // Full at 1300, just after the hit at 1200, and gone by 1900.
  flash_image(ud, {.image_name = "halo_r",
                   .attach_delay = 1000,
                   .at = in_scene(dst_x, dst_y - 150),
                   .scale = 5,
                   .keys = {{0, 0}, {300, 0.9}, {600, 0.9}, {900, 0}}});
  shake_pair(ud, 1000);
}

}  // namespace battle::skill_039
