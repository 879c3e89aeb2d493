/*
 * Carries the target's body into a jar at the screen's centre and back by laying several key lists
 * over one another. Open and close frame the show: the first posts its beginning, the second its
 * hit and end, so a skill that calls one needs the other. The lists on the body share one clock,
 * and each delay is chosen to fit the others.
 */
#include "battle/skill/family/sealing.h"

#include "battle/body.h"

namespace battle {
namespace {

constexpr double jar_delay = 50;
constexpr double hit_time = 1150;

// The scale is a fixed 3, so the jar keeps its size whatever the launch's scale.
void sealing_jar(user_data ud, point at, int draw_layer) {
  add_animation(ud, {.anim_name = "skill_87",
                     .parent = mgr_root,
                     .draw_layer = draw_layer,
                     .attach_delay = jar_delay,
                     .at = at,
                     .scale = 3});
}

// The body starts from the launch's scale, not from its own scale of 1.
void spin_away(user_data ud, scene_obj body, double scale) {
  // Six full turns (2160 degrees) end at 200 + 1000 = 1200 ms, just as pull_into_jar brings the
  // body to the jar at 50 + 1150. It has faded out by 1700 ms.
  play_keys(ud, body, 200, {param::roll, param::alpha, param::scalex, param::scaley},
            {
                {0, {0, 1, scale, scale}},
                {1000, {-2160, 1, 0.4 * scale, 0.4 * scale}},
                {1500, {-3376, 0, 0, 0}},
            });
}

// Once around the jar and in. (offsetx, offsety) is the step from the body's place to the jar.
void pull_into_jar(user_data ud, scene_obj body, double offsetx, double offsety) {
  play_keys(ud, body, jar_delay, {param::posx, param::posy, param::visible},
            {
                {0, {0, 0, 1}},
                {400, {offsetx, offsety - 300, 1}},
                {600, {offsetx - 300, offsety - 30, 1}},
                {800, {offsetx, offsety + 300, 1}},
                {950, {offsetx + 250, offsety, 1}},
                {1050, {offsetx + 100, offsety - 200, 1}},
                {1150, {offsetx, offsety + 40, 1}},
                {1850, {offsetx, offsety + 40, 0}},
                {2680, {0, 0, 0}, jump},  // home again, still hidden
            });
}

// Roll, alpha and scale are the same parameters that spin_away keys. Its list ends at 1700 ms, so
// a return_time of 3000 keeps the two from overlapping. The body is already home by 50 + 2680 =
// 2730 ms.
void give_back(user_data ud, scene_obj body) {
  constexpr double return_time = 3000;
  play_keys(ud, body, return_time, {param::roll, param::alpha, param::scalex, param::scaley},
            {{0, {0, 0, 1, 1}}, {500, {0, 1, 1, 1}}});
  play_keys(ud, body, return_time, {param::visible}, {{0, 1, jump}, {2, 1, jump}});
}

}  // namespace

void open_sealing(user_data ud, const sealing_skill& show, point release_point) {
  begin_show(ud, release_point);
  mofazhen(ud, show.circle, 0, 0, 1.0, 0);
  const point centre = screen_centre(ud);
  hit_effect_pair(ud, hit_time, centre, "halo2hit", "effect/eff_bo_zi");
  sealing_jar(ud, centre, show.jar_layer);
}

void sealing_centre_anim(user_data ud, std::string_view anim_name, int play_count, double scale) {
  add_animation(ud, {.anim_name = anim_name,
                     .play_count = play_count,
                     .parent = mgr_root,
                     .draw_layer = 0,
                     .attach_delay = jar_delay,
                     .at = screen_centre(ud),
                     .scale = 8 * scale});
}

void seal_target(user_data ud, point hurt_point, double scale) {
  const scene_obj bear_body = find_body(ud, api_my_skill_positive_hero_root(ud));
  const point centre = screen_centre(ud);
  spin_away(ud, bear_body, scale);
  // With the centre at x 480 and the hurt point at 700, offsetx is -220: the body moves left.
  pull_into_jar(ud, bear_body, centre.x - hurt_point.x, centre.y - hurt_point.y);
  give_back(ud, bear_body);
}

void close_sealing(user_data ud, const sealing_skill& show) {
  // Shares hit_time with the effects in open_sealing, so the blow and its rings stay together.
  post_hit(ud, hit_time);
  shake(ud, 1300, 4);
  post_end(ud, show.end);
}

}  // namespace battle
