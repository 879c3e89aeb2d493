// A band from a tight red circle breaks on the opponent, until a yellow burst shakes the screen.
#include "battle/skill/family/screen_band.h"

namespace battle::skill_106 {

constexpr circle_preset circle{
    .circle_form = form::upright,
    .circle_set = 5,
    .glow = red_glow,
    .background_ring = ring_place{1.2, {0, 0}},
    .still_ring = true,
    .base_scale = 0.9,
    .spread_at = {skill_root, 0, {0, 0}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  heavy_band_launch(ud, circle, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_106
