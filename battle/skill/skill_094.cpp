// The caster vanishes in a puff, and an animation takes its place and strikes before it comes back.
#include "battle/skill/family/blink.h"

namespace battle::skill_094 {

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/,
                double /*scale*/) {
  begin_show(ud, {src_x, src_y});
  blink_out(ud, {.drop = 100, .draw_layer = 4});
  add_animation(ud, {.anim_name = "skill_94",
                     .play_count = 10,
                     .draw_layer = 0,
                     .attach_delay = 50,
                     .at = {0, 0},
                     .anchor = standing,
                     .scale = 2,
                     .life = 2250});
  blink_back(ud, 2300, {src_x + 20, src_y + 100});  // this puff stands 20 px further right for both facings
  post_hit(ud, 1000);
  post_end(ud, 3800);
}

}  // namespace battle::skill_094
