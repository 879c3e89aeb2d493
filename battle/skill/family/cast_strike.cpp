/*
 * Chains a strike to the end of a cast. cast_strike_launch returns the moment the cast has run,
 * which a script passes on as the attach_delay of a cast_strike_target. add_target_anim creates
 * the strike and leaves its setup to attach_target_anim, and gust_strike_launch runs the whole
 * chain in one call.
 */
#include "battle/skill/family/cast_strike.h"

namespace battle {
namespace {

// Used both to attach the cast and to work out when it has run; the two must agree, or the strike
// would drift from the cast.
constexpr double cast_start = 600;

}  // namespace

double cast_strike_launch(user_data ud, const cast_strike_skill& show, point release_point, double scale) {
  open_show(ud, release_point, {.hit = show.hit, .end = show.end});
  const double bool_side = api_scene_hero_launch_get_bool_side(ud);
  position at;
  // A setback of 40 gives x 40 when bool_side is 1 and -40 otherwise; without one, the default
  // position stays.
  if (show.setback) at.x = bool_side == 1 ? *show.setback : -*show.setback;

  mofazhen(ud, show.circle, 0, 0, 1.0, 200);
  // The pivot is multiplied by bool_side, so a shui_w of 120 gives a gravityx of 120 pixels when
  // mirrored and 0 when not.
  const scene_obj caster_anim =
      add_animation(ud, {.anim_name = show.anim_name,
                         .attach_delay = cast_start,
                         .at = at,
                         .anchor = {.gravityx = pixels(show.shui_w * bool_side), .gravityy = show.gravityy},
                         .scale = show.size * scale,
                         .mirror = bool_side,
                         .tint = show.tint});
  // A cast that runs 1000 ms returns 1600.
  return cast_start + api_get_animation_time(ud, caster_anim);
}

void add_target_anim(user_data ud, std::string_view anim_name, const cast_strike_target& target) {
  attach_target_anim(ud, create_animation(ud, anim_name), target);
}

void attach_target_anim(user_data ud, scene_obj target_anim, const cast_strike_target& target) {
  // Both conditions are needed: mirrored_at is read below only when it holds a point.
  const bool mirrored = target.mirrored_at && api_scene_hero_launch_get_bool_side(ud) == 1;
  set_position(ud, target_anim, in_scene(mirrored ? *target.mirrored_at : target.at));
  set_scale(ud, target_anim, target.scale);
  if (mirrored) api_scene_obj_set_param(ud, target_anim, param::mirror, 1);
  if (target.tint) set_tint(ud, target_anim, *target.tint);
  // add_animation sets this by default, but an object built from single steps has to be given it
  // here.
  api_scene_obj_set_param(ud, target_anim, param::life, no_limit);
  attach(ud, target.attach_delay, target_anim, skill_root, 2);
}

void gust_strike_launch(user_data ud, const gust_strike_skill& show, point release_point, point hurt_point,
                        double scale) {
  constexpr double feng_w = 130;  // "wind width"
  open_show(ud, release_point, {.hit = 1200, .end = 2800});
  const bool faces_left = api_scene_hero_launch_get_side(ud) == -1;
  anchor_points pivot{.gravityy = share(0.5)};
  // Facing right, gravityx stays unset rather than becoming 0 pixels.
  if (faces_left) pivot.gravityx = pixels(feng_w);

  mofazhen(ud, show.circle, release_point.x, release_point.y, 1.2, 200);
  const scene_obj caster_anim = add_animation(ud, {.anim_name = "skill_2_1",
                                                   .attach_delay = cast_start,
                                                   .anchor = pivot,
                                                   .scale = 3 * scale,
                                                   .mirror = only_if(faces_left, 1),
                                                   .tint = show.tint});
  const double cast_end = cast_start + api_get_animation_time(ud, caster_anim);
  // No mirrored_at is given, so the strike looks the same for both facings.
  add_target_anim(ud, "skill_2_2",
                  {.attach_delay = cast_end,
                   .at = {hurt_point.x, hurt_point.y + 30},
                   .scale = 4 * scale,
                   .tint = show.tint});
  shake_pair(ud, 1000);
}

}  // namespace battle
