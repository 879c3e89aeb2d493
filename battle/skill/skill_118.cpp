// A circle opens at once under the caster, with only speed lines above it.
#include "battle/skill/family/aura.h"

namespace battle::skill_118 {

constexpr speed_line_aura_skill show{
    .circle = {.circle_form = form::flat, .circle_set = 4, .still_ring = true, .launch_flash_scale = {2, 2}},
    .circle_start = 0,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  aura_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_118
