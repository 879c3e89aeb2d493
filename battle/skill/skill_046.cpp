// A band crosses the screen from a circle that flashes red, and bursts yellow on the opponent.
#include "battle/skill/family/screen_band.h"

namespace battle::skill_046 {

constexpr screen_band_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 10,
               .spread_image = "moshan_4",
               .launch_flash_image = "halo_r"},
    .anim_name = "skill_66",
    .burst = "effect/eff_bo_yellow",
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  band_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_046
