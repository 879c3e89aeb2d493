// A red circle opens, and the opponent whirls into a jar that stands before a huge animation.
#include "battle/skill/family/sealing.h"

namespace battle::skill_070 {

constexpr sealing_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 12,
               .glow = red_glow,
               .background_ring = unset,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .spread_at = {skill_root, 0, root_origin}},
    .jar_layer = 1,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  open_sealing(ud, show, {src_x, src_y});
  sealing_centre_anim(ud, "skill_70", 3, scale);
  seal_target(ud, {dst_x, dst_y}, scale);
  close_sealing(ud, show);
}

}  // namespace battle::skill_070
