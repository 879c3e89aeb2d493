// An arm sweeps above the caster while blue sand and stones storm across the screen.
#include "battle/skill/family/edge_storm.h"

namespace battle::skill_005 {

constexpr edge_storm_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 9,
               .base_image = "zhen9_4",
               .glow = blue_glow,
               .stay_time = 2200},
    .emitters = {blue_sand_emitter, blue_stone_emitter},
};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/, double scale) {
  announce_storm(ud, show, {src_x, src_y});
  open_storm_circle(ud, show);
  // Only the mirrored arm is moved sideways.
  const double bool_side = api_scene_hero_launch_get_bool_side(ud);
  const animation_args arm_anim{.anim_name = "skill_5",
                                .attach_delay = 600,
                                .at = {only_if(bool_side == 1, 80), -100},
                                .anchor = centred,
                                .scale = 3 * scale,
                                .mirror = bool_side};
  add_animation(ud, arm_anim);
  speed_lines(ud, {.attach_delay = 600, .at = {0, -100}, .scale = 3 * scale});
  blow_storm(ud, show);
}

}  // namespace battle::skill_005
