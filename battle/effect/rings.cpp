/*
 * Shows a ring effect as three or four images on the effect's own root. `play` first places that
 * root, and mirrors or re-layers it where the effect asks for it. `add_ring` then creates each
 * image and queues its keys, enlarged to the wanted scale.
 */
#include "battle/effect/rings.h"

#include "battle/messages.h"
#include "battle/objects.h"

namespace battle::rings {
namespace {

// `keys` is a reference, so a layer must not outlive the motion it points into; `play` builds each
// one for a single call.
struct ring_layer {
  std::string_view name;  // nothing looks it up
  std::string_view image_name;
  const stored_keys& keys;
  double life;
};

void add_ring(user_data ud, scene_obj effect_root, const ring_layer& layer, double scale) {
  const scene_obj ring = api_scene_obj_create(ud, obj_kind::image);
  api_scene_obj_set_name(ud, ring, layer.name);
  api_scene_image_init(ud, ring, layer.image_name, -1);
  set_scale(ud, ring, 2 * scale);
  set_anchor(ud, ring, centred);
  api_scene_obj_set_param(ud, ring, param::life, layer.life);
  api_obj_addto_obj(ud, 1, ring, effect_root, 2);

  // Sizes are stored as multiples and alpha is not, so only the first two values are scaled: at
  // scale 0.5, {10, 10, 0} becomes {5, 5, 0}.
  stored_keys keys;
  for (const auto& [key_time, values, flag] : layer.keys) {
    keys.push_back({key_time, {values[0] * scale, values[1] * scale, values[2]}, flag});
  }
  play_keys(ud, ring, 0, {param::scaley, param::scalex, param::alpha}, keys);
}

}  // namespace

void play(user_data ud, const halo_effect& effect, point at, double scale, double ismirror) {
  post_begin(ud);
  const scene_obj effect_root = api_my_effect_root(ud);
  // Smaller y is higher up: a lift of 100 moves the root from y 480 to 380.
  set_position(ud, effect_root, {at.x, at.y - effect.lift});
  if (effect.takes_mirror) api_scene_obj_set_param(ud, effect_root, param::mirror, ismirror);
  // Layer 0 is a real choice, so an empty optional, not 0, means that the layer is left alone.
  if (effect.layer) api_scene_obj_set_param(ud, effect_root, param::layer, *effect.layer);

  const ring_images& images = effect.images;
  const ring_motion& motion = effect.motion;
  add_ring(ud, effect_root, {"body", images.inner_ring, motion.inner_ring, 500}, scale);
  add_ring(ud, effect_root, {"body1", images.outer_ring, motion.outer_ring, 500}, scale);
  add_ring(ud, effect_root, {"body1", images.flash_ring, motion.flash_ring, 2500}, scale);
  if (!images.flat_ring.empty()) {
    add_ring(ud, effect_root, {"body1", images.flat_ring, motion.flat_ring, 2500}, scale);
  }
  post_end(ud, 0);  // the effect needs nothing more; its rings play on
}

}  // namespace battle::rings
