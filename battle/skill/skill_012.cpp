// A slow spell on the opponent that ends in a red flash overhead and a second animation, played five times.
#include "battle/skill/family/single_anim.h"

namespace battle::skill_012 {

constexpr single_anim_skill show{
    .circle = {.circle_form = form::upright, .stay_time = 2600},
    .circle_start = 0,
    .main_anim = {.anim_name = "skill_12_1", .size = 3},
    .hit = 2500,
    .end = 3600,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  single_anim_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
  add_animation(ud, {.anim_name = "skill_12_3",
                     .play_count = 5,
                     .draw_layer = 3,
                     .attach_delay = 2200,
                     .at = in_scene(dst_x, dst_y),
                     .scale = 3 * scale});
  flash_image(ud, {.image_name = "halo_r",
                   .attach_delay = 2000,
                   .at = in_scene(dst_x, dst_y - 150),
                   .scale = 5,
                   .keys = quick_flash});
  shake_pair(ud, 2000);
}

}  // namespace battle::skill_012
