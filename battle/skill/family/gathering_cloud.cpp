/*
 * Draws two clouds of motes into a point above the target and sets off bursts around it. The root
 * stands at that point rather than at the caster, so the circle needs an offset back, while the
 * bursts are placed from the hurt point. All times are fixed from the launch.
 */
#include "battle/skill/family/gathering_cloud.h"

#include "battle/skill/family/gather_mote.h"

namespace battle {
namespace {

constexpr double gathering_height = 100;  // above the hurt point

// Motes go on appearing long after the gathering is over; the late ones arrive already faded.
constexpr int par_apear_time = 2000;
constexpr double par_gather_time = 500;
constexpr double par_move_time = 500;

constexpr mote_cloud front_cloud{.min_scale = 0.5, .max_scale = 2.0, .draw_layer = 3};
constexpr mote_cloud back_cloud{.min_scale = 0.1, .max_scale = 0.5, .draw_layer = 1};

struct cloud_burst {
  double msg_delay = 0;
  point offset{};  // from the hurt point, the same for both facings
  double halo_scale = 1;
  double burst_scale = 1;
};

// The last burst sits 100 px above the hurt point, which is the gathering point itself, and goes
// off at 1000, just when the motes arrive (500 + 500).
constexpr cloud_burst bursts[] = {
    {600, {-80, -100}, 0.8, 1.5},
    {700, {40, -60}, 0.8, 1.6},
    {800, {0, -140}, 1.0, 1.4},
    {1000, {0, -100}, 1.2, 1.7},
};

}  // namespace

void gathering_cloud_launch(user_data ud, const gathering_cloud_skill& show, point release_point,
                            point hurt_point) {
  begin_show(ud, {hurt_point.x, hurt_point.y - gathering_height});
  // Undoes the root's displacement. With a release y of 500 and a hurt y of 450 the root is at
  // 350, and the offset of 150 brings the circle back to 500.
  mofazhen(ud, show.circle, release_point.x - hurt_point.x, release_point.y - hurt_point.y + gathering_height,
           1.2, 0);

  // The gathering point keeps its default, the root's origin, because the root already stands
  // there.
  const mote_gathering motes{
      .mote_kind = obj_kind::animation,
      .mote_name = show.mote_anim,
      .motes_per_cloud = 51,
      .scatter = 400,
      .latest_attach = par_apear_time,
      .gather_time = par_gather_time,
      .move_time = par_move_time,
  };
  gather_motes(ud, motes, front_cloud);
  gather_motes(ud, motes, back_cloud);

  for (const auto& [msg_delay, offset, halo_scale, burst_scale] : bursts) {
    const point at{hurt_point.x + offset.x, hurt_point.y + offset.y};
    post_effect(ud, msg_delay, {.script_path = "halo2", .at = at, .scale = halo_scale});
    post_effect(ud, msg_delay, {.script_path = "effect/eff_bo_zi", .at = at, .scale = burst_scale});
  }
  add_emitter(ud, {.emitter_file = "partical/par_zi1_quan.xml",
                   .parent = skill_root,
                   .draw_layer = 0,
                   .attach_delay = 600,
                   .at = {0, 0},
                   .stop_time = 1000});

  // Falls at 1000, together with the last burst. It follows par_apear_time, but the bursts do not,
  // so changing that constant parts them.
  post_hit(ud, par_apear_time - 1000);
  shake(ud, 700, 3);
  post_end(ud, par_apear_time + 250);
}

}  // namespace battle
