// A coat of light wraps the caster.
#include "battle/skill/family/aura.h"

namespace battle::skill_001 {

constexpr speed_line_aura_skill show{
    .circle = {.circle_form = form::flat},
    .anims = {{.anim_name = "skill_1", .drop = 20}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  aura_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_001
