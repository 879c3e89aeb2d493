// Wind gathers on the caster, and a storm strikes the opponent three times.
#include "battle/skill/family/dual_site.h"

namespace battle::skill_030 {

constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 5,
    .glow = red_glow,
    .stay_time = 3000,
    .still_ring = true,
    .launch_flash_scale = {2, 2},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  dual_site_storm(ud, circle, {src_x, src_y}, {dst_x, dst_y}, scale);
  dual_site_strikes(ud, {src_x, src_y}, {dst_x, dst_y});
}

}  // namespace battle::skill_030
