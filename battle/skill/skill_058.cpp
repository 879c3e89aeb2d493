// A circle opens in the sky above the target, and blue light floods the screen.
#include "battle/skill/family/sky_circle.h"

namespace battle::skill_058 {

constexpr sky_circle_skill show{
    .mofazhen_abs = {.circle_form = form::abs, .circle_set = 8, .glow = blue_glow},
    .flash_name = "halo_b",
    .screen_flash = "halo_b1",
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  sky_circle_launch(ud, show, {src_x, src_y}, {dst_x, dst_y});
}

}  // namespace battle::skill_058
