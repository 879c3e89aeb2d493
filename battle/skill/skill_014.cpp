// A circle opens in the sky above the target, and red light floods the screen.
#include "battle/skill/family/sky_circle.h"

namespace battle::skill_014 {

constexpr sky_circle_skill show{
    .mofazhen_abs = {.circle_form = form::abs},
    .flash_name = "halo_r",
    .screen_flash = "skill_12",
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  sky_circle_launch(ud, show, {src_x, src_y}, {dst_x, dst_y});
}

}  // namespace battle::skill_014
