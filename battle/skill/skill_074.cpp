// The caster glows red over a circle, in a quiet charge without a shake.
#include "battle/skill/family/glow.h"

namespace battle::skill_074 {

constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 5,
    .glow = red_glow,
    .stay_time = 2300,
    .still_ring = true,
    .launch_flash_scale = {2, 0.6},
};
constexpr caster_glow_look look{.halo = "halo_r", .files = red_huixue, .stop_times = {1500, 2000}};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/, double scale) {
  begin_show(ud, {src_x, src_y});
  post_end(ud, 3200);
  mofazhen(ud, circle, src_x, src_y, 1.0, 0);
  post_hit(ud, 1600);
  caster_glow(ud, look, {src_x, src_y}, scale, {src_x, src_y - 150 * scale});
}

}  // namespace battle::skill_074
