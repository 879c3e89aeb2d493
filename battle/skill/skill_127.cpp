// A round flash at the caster, and an amber coat of light wraps the opponent.
#include "battle/skill/family/aura.h"

namespace battle::skill_127 {

constexpr speed_line_aura_skill show{
    .circle = {.circle_form = form::flat, .circle_set = 12, .launch_flash_scale = {2, 2}},
    .site = show_site::opponent,
    .anims = {{.anim_name = "skill_1", .drop = 30, .tint = color{0.9, 0.5, 0.2}}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  aura_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_127
