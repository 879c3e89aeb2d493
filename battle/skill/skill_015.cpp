// Three blooms open around the caster, and a red glow slowly swells over them.
#include "battle/skill/family/bloom.h"

namespace battle::skill_015 {

// Only the front picture comes from set 5; the base stays "zhen11_3" from set 11.
constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 11,
    .front_image = "zhen5_1",
    .glow = red_glow,
    .stay_time = 3700,
    .launch_flash_scale = {2, 0.6},
    .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {1600, 0.8}, {1800, 0}},
};

constexpr anchor_points unanchored{};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/, double scale) {
  // The root stands 60 above the release point. The circle hangs on mgr_root and does not follow
  // it, so its centre lies 145 below the root.
  open_show(ud, {src_x, src_y - 60}, {.hit = 1600, .end = 4400});
  mofazhen(ud, circle, src_x, src_y + 85, 1.2, 200);
  bloom_anim(ud, {.anim_name = "skill_15_1", .draw_layer = 3, .anchor = unanchored}, scale);
  bloom_anim(ud, {.anim_name = "skill_15_2", .anchor = unanchored}, scale);
  bloom_anim(ud, {.anim_name = "skill_4_1", .draw_layer = 3, .at = {.y = 150}, .anchor = unanchored}, scale);
  // The key times count from the delay of 900, so the glow peaks at 1800, just after the hit at
  // 1600, and is gone by 2100.
  flash_image(
      ud, {.image_name = "halo_r", .attach_delay = 900, .scale = 8, .keys = {{0, 0}, {900, 0.9}, {1200, 0}}});
}

}  // namespace battle::skill_015
