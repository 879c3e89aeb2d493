// The caster vanishes in a puff for three seconds, and its blow lands as it comes back.
#include "battle/skill/family/blink.h"

namespace battle::skill_061 {

constexpr double return_time = 3000;

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/,
                double /*scale*/) {
  begin_show(ud, {src_x, src_y});
  blink_out(ud, {.drop = 50});
  blink_back(ud, return_time, {src_x, src_y + 50});
  post_hit(ud, return_time);
  post_end(ud, 4500);
}

}  // namespace battle::skill_061
