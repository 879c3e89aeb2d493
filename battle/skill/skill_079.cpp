// An animation flares above the caster with a shake, and a red glow lingers.
#include "battle/skill/family/glow.h"

namespace battle::skill_079 {

constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 5,
    .glow = red_glow,
    .stay_time = 2800,
    .still_ring = true,
    .launch_flash_scale = {2, 2},
};
constexpr caster_glow_look look{.halo = "halo_r", .files = red_huixue, .stop_times = {2200, 2500}};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/, double scale) {
  // The hit at 700 comes 400 after the animation is attached at 300.
  open_show(ud, {src_x, src_y}, {.hit = 700, .end = 3300});
  mofazhen(ud, circle, src_x, src_y, 1.0, 0);
  // The glow point is a fixed 100 above the caster at any scale, where skill_074 multiplies its
  // rise by scale.
  caster_glow(ud, look, {src_x, src_y}, scale, {src_x, src_y - 100});
  add_animation(ud, {.anim_name = "skill_79",
                     .parent = mgr_root,
                     .draw_layer = 4,
                     .attach_delay = 300,
                     .at = {src_x, src_y - 120},
                     .scale = 3 * scale});
  // Same 300 as the attach_delay above, so the shake starts with the animation; move both
  // together.
  shake_pair(ud, 300);
}

}  // namespace battle::skill_079
