/*
 * Sends a swarm of sprites through one shared sequence: wait, gather, hold, dart, hold, fade. Each
 * sprite draws its own size, places and starting delay, which makes the swarm ragged although
 * every phase has a fixed length. The launch opens the show first, because the group's frame and
 * the target in it are measured from the release point.
 */
#include "battle/skill/family/ghost_swarm.h"

namespace battle {
namespace {

constexpr std::size_t ghost_count = 31;
constexpr double jihe_time = 500;  // "gathering": the flight to the column
constexpr double stay_time = 400;  // each of the two holds
constexpr double dart_time = 200;
constexpr double fade_time = 500;

void ghost_sprite(user_data ud, std::string_view anim_name, scene_obj ghost_group, point target, double side,
                  double start_time) {
  // A draw from 5 to 30 becomes a scale from 0.5 to 3.
  const double par_scale = api_get_random(ud, 5, 30);
  const double jihe_x = script_random(ud, -100, 100);
  const double jihe_y = script_random(ud, -600, 600);
  const double landing_x = target.x + script_random(ud, -150, 150);
  const double landing_y = target.y + script_random(ud, -200, 300);
  const double random_time = script_random(ud, 50, 500);

  const double start_x = -350 * side;
  // Each moment adds to the one before, counted from start_time. With the longest delay, 500, they
  // are 1000, 1400, 1600, 2000 and 2500; from a start at 600 the last ghost is gone at 3100,
  // before "end" at 3200.
  const double gathers = random_time + jihe_time;
  const double darts = gathers + stay_time;
  const double lands = darts + dart_time;
  const double fades = lands + stay_time;
  const double gone = fades + fade_time;

  const scene_obj sprite = create_animation(ud, anim_name, endless);
  set_pose(ud, sprite, centred, par_scale / 10, {start_x, 0});
  if (side == -1) api_scene_obj_set_param(ud, sprite, param::mirror, 1);
  // A place given in two successive keys makes a hold. The first key lies at random_time, which is
  // what staggers the departures.
  play_keys(ud, sprite, start_time, {param::posx, param::posy},
            {
                {random_time, {start_x, 0}},
                {gathers, {jihe_x, jihe_y}},
                {darts, {jihe_x, jihe_y}},
                {lands, {landing_x, landing_y}},
                {fades, {landing_x, landing_y}},
                {gone, {landing_x, landing_y}},
            });
  play_keys(ud, sprite, start_time, {param::alpha},
            {{random_time, 1}, {gathers, 1}, {lands, 1}, {fades, 1}, {gone, 0}});
  attach(ud, start_time, sprite, ghost_group, 3);
}

// "Wandering ghosts": the swarm and its flash, in one group at the release point. `target` is the middle of
// the landing area in that group's frame, so `scale` shortens the way there too.
void yougui(user_data ud, const ghost_swarm_skill& show, point target, double scale, double start_time) {
  const double side = api_scene_hero_launch_get_side(ud);
  const scene_obj ghost_group = add_group(ud, {.draw_layer = show.draw_layer, .at = {0, 0}, .scale = scale});
  for (std::size_t i = 0; i < ghost_count; ++i) {
    // The remainder deals out the names in turn: of three, the first gets 11 sprites and the
    // others 10 each. An empty list would divide by zero.
    ghost_sprite(ud, show.anim_names[i % show.anim_names.size()], ghost_group, target, side, start_time);
  }
  // With a start at 600 the keys begin at 1900, the same moment as the launch's shake. The 1100 is
  // a plain number, so the two must be kept in step by hand.
  flash_image(ud, {.image_name = show.flash_name,
                   .parent = ghost_group,
                   .attach_delay = start_time,
                   .at = target,
                   .scale = 12,
                   .bind_delay = start_time + dart_time + 1100,
                   .keys = quick_flash});
}

}  // namespace

void ghost_swarm_launch(user_data ud, const ghost_swarm_skill& show, point release_point, point hurt_point,
                        double scale) {
  open_show(ud, release_point, {.hit = 2500, .end = 3200});
  const double side = api_scene_hero_launch_get_side(ud);
  mofazhen(ud, show.circle, 0, 0, 1.0, 50);
  // Aims 200 px beyond the hurt point, seen from the caster. With release x 200, hurt x 800 and
  // side 1 the target is 800 ahead, which a scale of 0.5 draws at 400.
  yougui(ud, show, {hurt_point.x - release_point.x + 200 * side, hurt_point.y - release_point.y}, scale, 600);
  shake_pair(ud, 1900);
}

}  // namespace battle
