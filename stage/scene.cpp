// Building the scene, playing its keys, and releasing it again.
#include "stage/scene.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

using battle::obj_kind;
using battle::obj_param;

param_values initial_params() {
  param_values params;
  for (const obj_param name :
       {obj_param::scalex, obj_param::scaley, obj_param::alpha, obj_param::visible, obj_param::color_r,
        obj_param::color_g, obj_param::color_b, obj_param::shoot}) {
    params[name] = 1;
  }
  for (const obj_param name :
       {obj_param::gravityx, obj_param::gravityy, obj_param::centerx, obj_param::centery}) {
    params[name] = std::numeric_limits<double>::quiet_NaN();
  }
  params[obj_param::life] = battle::no_limit;
  params[obj_param::layer] = 2;
  return params;
}

bool keys_life(const key_list& list) { return std::ranges::count(list.names(), obj_param::life) > 0; }

}  // namespace

scene::scene() {
  for (handle& root : planes_) {
    object& made = new_object(obj_kind::group_obj);
    made.attached_at = 0;
    root = made.id;
  }
}

object& scene::new_object(obj_kind kind) {
  static const object blank{.params = initial_params()};
  object& made = objects_.take(++last_serial_);
  const handle id = made.id;
  made = blank;
  made.id = id;
  made.kind = kind;
  return made;
}

handle scene::add_root(double now) {
  object& root = new_object(obj_kind::group_obj);
  root.is_root = true;
  attach(root, *find_object(root_of(plane::battle)), 2, now);
  return root.id;
}

void scene::release_root(handle root) { release_object(slot_of(root)); }

object& scene::create(belongings& maker, obj_kind kind) {
  object& made = new_object(kind);
  made.owner = maker.show;
  maker.objects.push_back(slot_of(made.id));
  return made;
}

object& scene::clone(belongings& maker, handle original, double now) {
  object& copy = create(maker, find_object(original)->kind);
  object& source = *find_object(original);
  play_keys(source, now);
  copy.look = source.look;
  copy.plays_for = source.plays_for;
  copy.blend = source.blend;
  copy.is_body = source.is_body;
  copy.faces_left = source.faces_left;
  // It looks and is held like its original, but not where the original's keys have taken it for now.
  for (const obj_param kept : {obj_param::gravityx, obj_param::gravityy, obj_param::centerx,
                               obj_param::centery, obj_param::mirror}) {
    copy.params[kept] = source.params[kept];
  }
  return copy;
}

void scene::set_param(object& obj, obj_param name, double value, double now) {
  if (obj.first_binding != no_slot) retire_finished(obj, now);  // or they would write over the value later
  obj.params[name] = value;
}

double scene::param(object& obj, obj_param name, double now) {
  play_keys(obj, now);
  return obj.params[name];
}

void scene::set_name(const object& obj, std::string_view name) {
  std::erase_if(names_,
                [&](const named_object& named) { return named.id == obj.id || !find_object(named.id); });
  names_.push_back({obj.id, std::string(name)});
}

const object* scene::find_child(const object& parent, std::string_view name, double now) {
  for (const named_object& named : names_) {
    const object* child = find_object(named.id);
    if (child && child->parent == slot_of(parent.id) && child->attached_at <= now && named.name == name) {
      return child;
    }
  }
  return nullptr;
}

bool scene::is_within(const object& obj, const object& ancestor) {
  for (slot place = slot_of(obj.id); place != no_slot; place = objects_[place].parent) {
    if (place == slot_of(ancestor.id)) return true;
  }
  return false;
}

// The child takes its place among its siblings at once, since that goes by the order of the calls.
void scene::attach(object& child, object& parent, int draw_layer, double at) {
  child.attached_at = at;
  child.parent = slot_of(parent.id);
  child.draw_layer = draw_layer;
  child.attach_order = ++attach_count_;

  slot behind = parent.last_child;
  while (behind != no_slot && objects_[behind].draw_layer > draw_layer)
    behind = objects_[behind].previous_sibling;
  slot& forward = behind != no_slot ? objects_[behind].next_sibling : parent.first_child;
  slot& backward = forward != no_slot ? objects_[forward].previous_sibling : parent.last_child;
  child.previous_sibling = behind;
  child.next_sibling = forward;
  forward = backward = slot_of(child.id);
}

void scene::release_object(slot place) {
  const object& obj = objects_[place];
  if (obj.parent != no_slot) {
    object& parent = objects_[obj.parent];
    const slot behind = obj.previous_sibling;
    const slot before = obj.next_sibling;
    (behind != no_slot ? objects_[behind].next_sibling : parent.first_child) = before;
    (before != no_slot ? objects_[before].previous_sibling : parent.last_child) = behind;
  }
  for (slot child = obj.first_child; child != no_slot; child = objects_[child].next_sibling) {
    objects_[child].parent = no_slot;
  }
  objects_.give_back(place);
}

key_list& scene::create_list(belongings& maker) {
  key_list& list = lists_.take(++last_serial_);
  list = key_list(list.id, *maker.keys);
  maker.lists.push_back(slot_of(list.id));
  return list;
}

// Later bind points, and on a tie later calls, stand later in the chain: they write last and so win.
void scene::bind(belongings& maker, object& obj, const key_list& list, double at) {
  if (list.empty()) return;
  binding& bound = bindings_.take(0);
  slot* link = &obj.first_binding;
  while (*link != no_slot && bindings_[*link].bind_point <= at) link = &bindings_[*link].next;
  bound.target = obj.id;
  bound.bind_point = at;
  bound.list = slot_of(list.id);
  bound.next = *link;
  *link = slot_of(bound.id);
  maker.bindings.push_back(*link);
}

void scene::unlink_binding(object& obj, slot place) {
  slot* link = &obj.first_binding;
  while (*link != no_slot && *link != place) link = &bindings_[*link].next;
  if (*link == place) *link = bindings_[place].next;
}

// Lets the lists that have finished leave their last values, in the order in which they finished.
void scene::retire_finished(object& obj, double now) {
  for (;;) {
    slot first = no_slot;
    for (slot place = obj.first_binding; place != no_slot; place = bindings_[place].next) {
      const double end = ends_at(bindings_[place]);
      if (end <= now && (first == no_slot || end < ends_at(bindings_[first]))) first = place;
    }
    if (first == no_slot) return;
    lists_[bindings_[first].list].write_last_values(obj.params);
    unlink_binding(obj, first);
  }
}

void scene::play_keys(object& obj, double now) {
  slot place = obj.first_binding;
  while (place != no_slot && bindings_[place].bind_point <= now) {
    const binding& bound = bindings_[place];
    if (ends_at(bound) <= now) {
      retire_finished(obj, now);
      place = obj.first_binding;  // the lists that still play write over what the finished ones left
    } else {
      lists_[bound.list].sample(now - bound.bind_point, obj.params);
      place = bound.next;
    }
  }
}

bool scene::is_looped(const object& obj, obj_param name) {
  for (slot place = obj.first_binding; place != no_slot; place = bindings_[place].next) {
    const key_list& list = lists_[bindings_[place].list];
    if (list.loops() && std::ranges::count(list.names(), name) > 0) return true;
  }
  return false;
}

double scene::pending_until(const belongings& made) {
  double until = 0;
  for (const slot place : made.objects) {
    if (objects_[place].attached()) until = std::max(until, objects_[place].attached_at);
  }
  for (const slot place : made.bindings) {
    const double end = ends_at(bindings_[place]);
    if (end != never) until = std::max(until, end);
  }
  return until;
}

double scene::visible_until(const belongings& made, double now) {
  double until = now;
  for (const slot place : made.objects) until = std::max(until, visible_until(objects_[place], now));
  return until;
}

// Only parents from the same show count: a hero who is hidden now may be shown again.
double scene::visible_until(object& obj, double now) {
  if (!obj.look || obj.look->size.width * obj.look->size.height == 0) return now;

  double until = never;
  bool takes_scale = true;
  for (object* link = &obj; link->owner == obj.owner; link = &objects_[link->parent]) {
    if (link->parent == no_slot) return now;
    play_keys(*link, now);
    const auto stays_off = [&](obj_param name) { return link->params[name] <= 0 && !is_looped(*link, name); };
    const auto stays_zero = [&](obj_param name) { return link->params[name] == 0 && stays_off(name); };
    if (stays_off(obj_param::visible) || stays_off(obj_param::alpha)) return now;
    if (link->kind == obj_kind::partical && stays_off(obj_param::shoot)) return now;
    if (takes_scale && (stays_zero(obj_param::scalex) || stays_zero(obj_param::scaley))) return now;
    if (link->params[obj_param::abs] != 0) takes_scale = false;
    until = std::min(until, link->gone_at());
  }
  return until;
}

// What the object's keys will have made of its "life" at a moment, from what it holds now, without playing
// them: of the lists that have finished by then, the last to finish leaves its value, and those still playing
// write over that in the order of the chain.
double scene::life_at(object& obj, double moment) {
  param_values values = obj.params;
  const binding* last_finished = nullptr;
  for (slot place = obj.first_binding; place != no_slot; place = bindings_[place].next) {
    const binding& bound = bindings_[place];
    const double end = ends_at(bound);
    if (keys_life(lists_[bound.list]) && end <= moment && (!last_finished || end >= ends_at(*last_finished)))
      last_finished = &bound;
  }
  if (last_finished) lists_[last_finished->list].write_last_values(values);
  for (slot place = obj.first_binding; place != no_slot && bindings_[place].bind_point <= moment;
       place = bindings_[place].next) {
    const binding& bound = bindings_[place];
    const key_list& list = lists_[bound.list];
    if (keys_life(list) && ends_at(bound) > moment) list.sample(moment - bound.bind_point, values);
  }
  return values[obj_param::life];
}

// As object::gone_at has it, with the life that the keys will have given it by then.
bool scene::is_gone(object& obj, double moment) {
  const double life = life_at(obj, moment);
  return moment >= obj.attached_at + (life >= 0 ? std::min(life, obj.plays_for) : obj.plays_for);
}

// Between two keys of the lists on "life" the life runs on a straight line, life(u) = start + slope (u -
// from), and the object is gone where that is 0 or more and u's age has reached it.
double scene::end_within(object& obj, double from, double until) {
  const double plays_end = obj.attached_at + obj.plays_for;
  while (from < until && from < plays_end) {
    double to = std::min(until, plays_end);
    for (slot place = obj.first_binding; place != no_slot; place = bindings_[place].next) {
      const binding& bound = bindings_[place];
      const key_list& list = lists_[bound.list];
      if (keys_life(list)) to = std::min(to, bound.bind_point + list.next_key_time(from - bound.bind_point));
    }
    if (to <= from) to = std::nextafter(from, never);  // a key that rounds onto `from`

    const double start = life_at(obj, from);
    const double middle = from + (to - from) / 2;
    const double slope = middle > from ? (life_at(obj, middle) - start) / (middle - from) : 0;
    double earliest = from;
    double latest = to;
    if (slope > 0) earliest = std::max(earliest, from - start / slope);
    if (slope < 0) latest = std::min(latest, from - start / slope);
    // The age u - attached_at reaches the life where (1 - slope) u >= reach.
    const double reach = obj.attached_at + start - slope * from;
    if (slope < 1) earliest = std::max(earliest, reach / (1 - slope));
    if (slope > 1) latest = std::min(latest, reach / (1 - slope));
    const bool never_here = (slope == 0 && start < 0) || (slope == 1 && reach > 0);
    if (!never_here && earliest < to && earliest <= latest) return earliest;
    from = to;
  }
  return is_gone(obj, from) ? from : never;
}

// Backwards, so that the next show gets its slots in the order in which this one had them.
void scene::release(belongings& made, double now) {
  for (; !made.bindings.empty(); made.bindings.pop_back()) {
    const slot place = made.bindings.back();
    object* target = find_object(bindings_[place].target);
    if (target) {
      if (target->owner != made.show) play_keys(*target, now);  // it keeps what the list has written
      unlink_binding(*target, place);
    }
    bindings_.give_back(place);
  }
  for (; !made.lists.empty(); made.lists.pop_back()) lists_.give_back(made.lists.back());
  made.keys->clear();
  for (; !made.objects.empty(); made.objects.pop_back()) release_object(made.objects.back());
}

}  // namespace stage
