// A huge animation covers the opponent, and the screen shakes twice.
#include "battle/skill/family/single_anim.h"

namespace battle::skill_040 {

constexpr single_anim_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 1,
               .glow = blue_glow,
               .base_scale = 1.5,
               .base_glow_scale = 1.3},
    .main_anim = {.anim_name = "skill_40", .size = 12, .off_target = {0, 80}},
    .hit = 600,
    .end = 2500,
    .shakes = {700, 1000},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  single_anim_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_040
