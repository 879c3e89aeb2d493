// A long blast that strikes three times, while a second animation plays twice at the opponent.
#include "battle/skill/family/reach.h"

namespace battle::skill_063 {

constexpr reach_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 5,
               .glow = red_glow,
               .stay_time = 3200,
               .background_ring = unset,
               .still_ring = true,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .spread_at = {skill_root, 0, root_origin}},
    .anim_name = "skill_63",
    .shui_w = 450,
    .hit = 1300,
    .end = 3500,
    .impacts = {.halo = "halo_r", .burst = "effect/eff_bo_yellow", .at = {700, 1100, 1500}},
    .shakes = {500, 1000, 1500},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  reach_out(ud, show, {src_x, src_y}, scale);
  const double bool_side = api_scene_hero_launch_get_bool_side(ud);
  // On the opponent for a caster who faces right, but 200 px short of it for one who faces left.
  const animation_args hurt_ani{.anim_name = "skill_63_2",
                                .play_count = 2,
                                .attach_delay = 600,
                                .at = in_scene(dst_x + 200 * bool_side, src_y),
                                .anchor = centred,
                                .scale = 5 * scale,
                                .mirror = bool_side};
  add_animation(ud, hurt_ani);
  reach_strike(ud, show, {src_x, src_y}, {dst_x, dst_y});
}

}  // namespace battle::skill_063
