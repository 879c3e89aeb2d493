// A shot leaves a red circle and shatters high over the opponent.
#include "battle/skill/family/cast_strike.h"

namespace battle::skill_016 {

// The unset ring removes the upright form's default one, and root_origin leaves the spread glow
// without a position instead of 30 behind the caster.
constexpr cast_strike_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 5,
               .glow = red_glow,
               .background_ring = unset,
               .still_ring = true,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .spread_at = {skill_root, 0, root_origin}},
    .hit = 1200,
    .end = 3200,
    .anim_name = "skill_16_1",
    .size = 1.2,
    .shui_w = 200,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  // The cast must be launched first, because the time it returns is when the target animation is
  // attached.
  const double cast_end = cast_strike_launch(ud, show, {src_x, src_y}, scale);
  const scene_obj target_anim = create_animation(ud, "skill_16_2");
  // The mirrored position depends on the picture's width, so the animation is created before it is
  // placed. With a width of 400 and a scale of 0.8, it goes 320 left of the target.
  const double width = api_scene_obj_get_width(ud, target_anim);
  const double y = dst_y - 220 * scale;
  attach_target_anim(ud, target_anim,
                     {.attach_delay = cast_end,
                      .at = {dst_x - 30, y},
                      .mirrored_at = point{dst_x - width * scale, y},
                      .scale = 1.5 * scale});
  shake_pairs(ud, {900, 1200});
}

}  // namespace battle::skill_016
