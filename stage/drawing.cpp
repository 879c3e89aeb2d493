// From the scene graph to the draw list.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "stage/scene.h"

namespace stage {
namespace {

using battle::obj_kind;
using battle::obj_param;

double or_else(double anchor, double otherwise) { return std::isnan(anchor) ? otherwise : anchor; }

point gravity_of(const object& obj, extent size) {
  point usual = obj.look ? obj.look->origin : point{};
  if (obj.kind == obj_kind::image) usual = {0, 0};
  if (obj.is_body) usual = {size.width / 2, size.height};
  return {or_else(obj.params[obj_param::gravityx], usual.x),
          or_else(obj.params[obj_param::gravityy], usual.y)};
}

point center_of(const object& obj, extent size, point gravity) {
  point usual = obj.is_body ? point{size.width / 2, size.height / 2} : gravity;
  // Held by a point of its own choosing, an animation grows from its picture's left edge, wherever the
  // mirror has put that edge. So a band held by its right end still stretches across the screen.
  if (obj.kind == obj_kind::animation && !std::isnan(obj.params[obj_param::gravityx])) {
    usual.x = obj.params[obj_param::mirror] != 0 ? size.width : 0;
  }
  return {or_else(obj.params[obj_param::centerx], usual.x), or_else(obj.params[obj_param::centery], usual.y)};
}

// A picture's point p lands at pos - gravity + center + roll(scale(p - center)) in its parent's frame.
transform placement(const object& obj) {
  const param_values& params = obj.params;
  const extent size = obj.look ? obj.look->size : extent{};
  const point gravity = gravity_of(obj, size);
  const point center = center_of(obj, size, gravity);

  double sine = 0;
  double cosine = 1;
  if (params[obj_param::roll] != 0) {
    const double radians = params[obj_param::roll] * (std::numbers::pi / 180);
    sine = std::sin(radians);
    cosine = std::cos(radians);
  }
  const double scalex = params[obj_param::scalex];
  const double scaley = params[obj_param::scaley];
  transform map{cosine * scalex, sine * scalex, -sine * scaley, cosine * scaley};

  const point turned_center = map(center);
  map.x0 = params[obj_param::posx] - gravity.x + center.x - turned_center.x;
  map.y0 = params[obj_param::posy] - gravity.y + center.y - turned_center.y;
  if (params[obj_param::mirror] != 0) map = map * transform{.xx = -1, .x0 = size.width};
  return map;
}

bool shows_picture(const object& obj, const transform& to_scene) {
  if (!obj.look || (obj.kind == obj_kind::partical && obj.params[obj_param::shoot] <= 0)) return false;
  const double area = to_scene.determinant() * obj.look->size.width * obj.look->size.height;
  return area != 0 && std::isfinite(area);
}

}  // namespace

double object::gone_at() const {
  const double life = params[obj_param::life];
  return attached_at + (life >= 0 ? std::min(life, plays_for) : plays_for);
}

std::span<const drawn> scene::draw(double now) {
  // All the keys first, in slot order: objects, bindings, lists and keys are then mostly read in the order in
  // which they lie, which keeps a large scene from missing the cache at every step.
  for (object& obj : objects_.slots()) {
    if (obj.id != 0 && obj.attached_at <= now) play_keys(obj, now);
  }

  // Entries are overwritten where they stand: making each anew took a tenth of a frame.
  if (draw_list_.size() < live_objects()) draw_list_.resize(live_objects());
  drawn_count_ = 0;
  draw_children(*find_object(root_of(plane::pictures)), {}, 1, now);
  draw_children(*find_object(root_of(plane::back_particles)), {}, 1, now);
  draw_battle(now);
  draw_children(*find_object(root_of(plane::front_particles)), {}, 1, now);
  return {draw_list_.data(), drawn_count_};
}

// Roots sort by their "layer", which keys may change, so this plane is put in order for each frame.
void scene::draw_battle(double now) {
  battle_order_.clear();
  const object& battle_root = *find_object(root_of(plane::battle));
  for (slot place = battle_root.first_child; place != no_slot; place = objects_[place].next_sibling) {
    const object& child = objects_[place];
    const double layer = child.is_root ? child.params[obj_param::layer] : child.draw_layer;
    battle_order_.push_back({layer, child.attach_order, place});
  }
  std::ranges::sort(battle_order_, {},
                    [](const sorted_child& it) { return std::tie(it.layer, it.attach_order); });
  for (const sorted_child& it : battle_order_) draw_object(objects_[it.child], {}, 1, now);
}

void scene::draw_children(const object& parent, const transform& frame, double alpha, double now) {
  for (slot place = parent.first_child; place != no_slot; place = objects_[place].next_sibling) {
    draw_object(objects_[place], frame, alpha, now);
  }
}

// The object's keys have been played for this moment.
void scene::draw_object(const object& obj, const transform& parent_frame, double parent_alpha, double now) {
  const param_values& params = obj.params;
  const double alpha = parent_alpha * params[obj_param::alpha];
  if (now < obj.attached_at || now >= obj.gone_at()) return;
  if (params[obj_param::visible] <= 0 || alpha <= 0) return;

  const transform local = placement(obj);
  const transform to_scene = params[obj_param::abs] != 0 ? local : parent_frame * local;
  if (shows_picture(obj, to_scene)) {
    drawn& item = draw_list_[drawn_count_++];
    item.look = obj.look;
    item.kind = obj.kind;
    item.blend = obj.blend;
    item.faces_left = obj.faces_left;
    item.to_scene = to_scene;
    item.alpha = alpha;
    item.color = {params[obj_param::color_r], params[obj_param::color_g], params[obj_param::color_b]};
    item.age = now - obj.attached_at;
  }
  if (obj.first_child != no_slot) draw_children(obj, to_scene, alpha, now);
}

}  // namespace stage
