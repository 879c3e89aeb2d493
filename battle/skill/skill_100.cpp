// A spell rises on the caster out of a red circle, in front of a red glow.
#include "battle/skill/family/caster_only.h"

namespace battle::skill_100 {

constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 10,
    .glow = red_glow,
    .launch_flash_scale = {2, 2},
};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/, double scale) {
  caster_only_launch(ud, circle, {src_x, src_y}, scale);
}

}  // namespace battle::skill_100
