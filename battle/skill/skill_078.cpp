// A pink circle opens and the jar plays, but the opponent stays in place and only gets a puff.
#include "battle/skill/family/sealing.h"

namespace battle::skill_078 {

constexpr sealing_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 4,
               .glow = pink_glow,
               .background_ring = unset,
               .still_ring = true,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .spread_at = {skill_root, 0, root_origin}},
    .end = 3200,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  open_sealing(ud, show, {src_x, src_y});
  const animation_args target_puff{.anim_name = "skill_8_2",
                                   .parent = mgr_root,
                                   .draw_layer = 3,
                                   .attach_delay = 1150,
                                   .at = {dst_x, dst_y},
                                   .scale = 2};
  add_animation(ud, target_puff);
  close_sealing(ud, show);
}

}  // namespace battle::skill_078
