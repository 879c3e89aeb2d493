// The caster charges in a green glow, and a tall green surge and a blast strike the opponent.
#include "battle/skill/family/glow_blast.h"

namespace battle::skill_096 {

// The two base_scale numbers are x and y, so the circle is drawn slightly flatter than it is wide.
constexpr glow_blast_skill show{
    .circle = {.circle_form = form::flat,
               .circle_set = 6,
               .glow = green_glow,
               .stay_time = 4000,
               .base_scale = {0.9, 0.8},
               .launch_flash_scale = {2, 0.6}},
    .caster_halo = "halo_g",
    .files = green_huixue,
    .blast = {.first_halo = "halo_g", .second_halo = "halo_g"},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  glow_blast_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
  // The side turns the surge's x offset around with the facing: side 1 gives dst_x - 140, side -1
  // gives dst_x + 140. Its y is 200 below the target point, and the uneven scale of 4 by 6
  // stretches it upright.
  const double side = api_scene_hero_launch_get_side(ud);
  add_animation(ud, {.anim_name = "skill_96",
                     .parent = mgr_root,
                     .draw_layer = 4,
                     .attach_delay = 1100,
                     .at = in_scene(dst_x - 140 * side, dst_y + 200),
                     .scale = scale_xy{4 * scale, 6 * scale},
                     .tint = color{0.2, 1.0, 0.2}});
}

}  // namespace battle::skill_096
