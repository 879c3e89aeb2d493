// A pink circle opens, and the opponent whirls into a jar at the centre of the screen.
#include "battle/skill/family/sealing.h"

namespace battle::skill_075 {

constexpr sealing_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 4,
               .glow = pink_glow,
               .background_ring = unset,
               .still_ring = true,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .spread_at = {skill_root, 0, root_origin}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  open_sealing(ud, show, {src_x, src_y});
  seal_target(ud, {dst_x, dst_y}, scale);
  close_sealing(ud, show);
}

}  // namespace battle::skill_075
