// A circle opens in the sky above the target, and pink light floods the screen.
#include "battle/skill/family/sky_circle.h"

namespace battle::skill_045 {

constexpr sky_circle_skill show{
    .mofazhen_abs = {.circle_form = form::abs, .circle_set = 4, .glow = pink_glow, .still_ring = true},
    .flash_name = "halo_p",
    .screen_flash = "skill_13",
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  sky_circle_launch(ud, show, {src_x, src_y}, {dst_x, dst_y});
}

}  // namespace battle::skill_045
