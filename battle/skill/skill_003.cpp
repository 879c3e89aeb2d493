// Two blooms open on the caster and a larger one mid-screen; red light flashes on the opponent.
#include "battle/skill/family/bloom.h"

namespace battle::skill_003 {

// The later fields default from the earlier ones: set 9 brings "zhen9_1" and "zhen9_3", and
// blue_glow fills both the spread and the flash image.
constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 9,
    .glow = blue_glow,
    .base_scale = 1.5,
    .base_glow_scale = 1.3,
    .launch_flash_at = {mgr_root, 1, circle_centre},
    .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {1800, 0.8}, {2000, 0}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  open_show(ud, {src_x, src_y}, {.hit = 1000, .end = 2800});
  // The flat form is anchored on mgr_root, so it takes scene coordinates. It starts at 200 and
  // grows for 300, and its flash follows 20 later, from 520 to 2520, before the show ends at 2800.
  mofazhen(ud, circle, src_x, src_y, 1.2, 200);
  bloom_anim(ud, {.anim_name = "skill_3_1"}, scale);
  bloom_anim(ud, {.anim_name = "skill_3_2", .draw_layer = 3}, scale);
  bloom_anim(ud, {.anim_name = "skill_3_3", .at = in_scene(screen_centre(ud)), .size = 5}, scale);
  flash_image(ud, {.image_name = "halo_r",
                   .attach_delay = 900,
                   .at = in_scene(dst_x, dst_y),
                   .scale = 8,
                   .keys = quick_flash});
  shake_pair(ud, 1000);
}

}  // namespace battle::skill_003
