// A slowing glow settles on the opponent.
#include "battle/skill/family/support_spell.h"

namespace battle::skill_073 {

// Two files make up the effect, and the explicit site puts it on the opponent; skill_080 fills the
// same struct but leaves the site at its default.
constexpr support_spell_skill show{
    .circle = {.circle_form = form::flat,
               .circle_set = 6,
               .glow = green_glow,
               .base_scale = 0.9,
               .spread_at = {mgr_root, 0, off_circle(0, 20)},
               .launch_flash_scale = {2, 0.6}},
    .site = show_site::opponent,
    .files = {"partical/jiansu1.xml", "partical/jiansu2.xml"},
};

// Both points are passed on unchanged; which hero is meant is set in show.site.
void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  support_spell_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_073
