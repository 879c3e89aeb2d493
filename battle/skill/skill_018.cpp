// A short blast above the caster's blue circle, and one impact on the opponent.
#include "battle/skill/family/reach.h"

namespace battle::skill_018 {

constexpr reach_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 8,
               .glow = blue_glow,
               .launch_flash_delay = 150,
               .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {600, 0.8}, {800, 0}}},
    .anim_name = "skill_18",
    .held_at = reach_form::centre,
    .shui_w = 220,
    .at = {-110, -80},
    .mirrored_x = -20,  // left of the release point for both facings
    .hit = 1200,
    .end = 2500,
    .impacts = {.halo = "halo_b", .burst = "effect/eff_bo_05", .at = {1000}},
    .shakes = {1000},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  reach_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_018
