// A red circle flares long while its band breaks on the opponent, and a yellow burst shakes the screen.
#include "battle/skill/family/screen_band.h"

namespace battle::skill_067 {

constexpr circle_preset circle{
    .circle_form = form::upright,
    .circle_set = 2,
    .glow = red_glow,
    .launch_flash_scale = {1.2, 2},
    .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {900, 0.8}, {1200, 0}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  heavy_band_launch(ud, circle, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_067
