// An amber coat of light wraps the opponent.
#include "battle/skill/family/aura.h"

namespace battle::skill_069 {

// Site and the one tinted animation are the same as in skill_127, so the two skills differ only in
// their circle; change the coat in both to keep them alike.
constexpr speed_line_aura_skill show{
    .circle = {.circle_form = form::flat, .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {900, 0.8}, {1200, 0}}},
    .site = show_site::opponent,
    .anims = {{.anim_name = "skill_1", .drop = 30, .tint = color{0.9, 0.5, 0.2}}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  aura_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_069
