// Amid a narrow pink flash a band breaks on the opponent, until a yellow burst shakes the screen.
#include "battle/skill/family/screen_band.h"

namespace battle::skill_113 {

constexpr circle_preset circle{
    .circle_form = form::upright,
    .circle_set = 13,
    .glow = pink_glow,
    .launch_flash_scale = {1.2, 2},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  heavy_band_launch(ud, circle, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_113
