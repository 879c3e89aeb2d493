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
  if (name == obj_param::life) end_may_have_moved(obj);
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
  if (keys_life(list)) end_may_have_moved(obj);
}

// Only a loop on "life" changes when its objects end, and only then are they looked for.
void scene::loop(key_list& list, bool loop_flag) {
  list.set_loop(loop_flag);
  if (!keys_life(list)) return;
  for (const binding& bound : bindings_.slots()) {
    object* target = bound.id != 0 && bound.list == slot_of(list.id) ? find_object(bound.target) : nullptr;
    if (target) end_may_have_moved(*target);
  }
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

// Finding an end.
//
// Between two moments at which a list on "life" starts writing or finishes, one list writes the life, or none
// does. Within one key of that list, and one lap of it, the life moves one way only. There whether it is 0 or
// more changes once at most, and so, where it is, does whether the age has reached it, so a search over the
// grid's points finds the first moment at which the object is gone with no arithmetic of its own: the end is
// the moment at which the stage would stop drawing it.

// Of the lists on "life" that have reached their first key and not finished, the last in the chain; they all
// write, and it writes last. None where no list does.
const scene::binding* scene::life_writer(const object& obj, double moment) {
  const binding* writer = nullptr;
  for (slot place = obj.first_binding; place != no_slot && bindings_[place].bind_point <= moment;
       place = bindings_[place].next) {
    const binding& bound = bindings_[place];
    const key_list& list = lists_[bound.list];
    if (keys_life(list) && ends_at(bound) > moment && list.locate(moment - bound.bind_point)) writer = &bound;
  }
  return writer;
}

// What the object's keys will have made of its "life" at a moment, from what it holds now, without playing
// them. Where no list writes it, the last list on it to have finished by then has left its value, or none
// has.
double scene::life_at(object& obj, double moment) {
  param_values values = obj.params;
  if (const binding* writer = life_writer(obj, moment)) {
    lists_[writer->list].sample(moment - writer->bind_point, values);
    return values[obj_param::life];
  }
  const binding* last_finished = nullptr;
  for (slot place = obj.first_binding; place != no_slot; place = bindings_[place].next) {
    const binding& bound = bindings_[place];
    const double end = ends_at(bound);
    if (keys_life(lists_[bound.list]) && end <= moment && (!last_finished || end >= ends_at(*last_finished)))
      last_finished = &bound;
  }
  if (last_finished) lists_[last_finished->list].write_last_values(values);
  return values[obj_param::life];
}

double scene::end_from(object& obj, double from) {
  if (!obj.attached()) return never;
  const double plays_end = obj.attached_at + obj.plays_for;
  const grid_index start = index_of(next_tick(from));
  const grid_index played = first_where(start, end_of_grid, [&](double m) { return m >= plays_end; });

  const std::vector<grid_index>& turns = writer_turns(obj, start, played);
  for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
    const grid_index found = first_gone_while_one_writes(obj, turns[i], turns[i + 1]);
    if (found < turns[i + 1]) return point_at(found);
  }
  return played < end_of_grid ? point_at(played) : never;
}

// From `start` to `played`, in order and each once: the two themselves, and every point between them at which
// a list on "life" reaches its first key or finishes. Between two of them one list writes the life, or none.
const std::vector<grid_index>& scene::writer_turns(const object& obj, grid_index start, grid_index played) {
  turns_.assign({start, played});
  for (slot place = obj.first_binding; place != no_slot; place = bindings_[place].next) {
    const binding& bound = bindings_[place];
    const key_list& list = lists_[bound.list];
    if (!keys_life(list)) continue;
    const double end = ends_at(bound);
    turns_.push_back(first_where(start, played, [&](double m) {
      return bound.bind_point <= m && list.locate(m - bound.bind_point).has_value();
    }));
    turns_.push_back(first_where(start, played, [&](double m) { return end <= m; }));
  }
  std::ranges::sort(turns_);
  const auto [repeated, last] = std::ranges::unique(turns_);
  turns_.erase(repeated, last);
  return turns_;
}

// The first point from `first` to `end` at which the object is gone, or `end`, where one list writes the life
// all that while, or none does.
grid_index scene::first_gone_while_one_writes(object& obj, grid_index first, grid_index end) {
  const binding* writer = life_writer(obj, point_at(first));
  if (!writer) return first_gone_on_monotone_life(obj, first, end);
  if (!lists_[writer->list].loops()) return first_gone_by_keys(obj, *writer, first, end);
  return first_gone_in_laps(obj, *writer, first, end);
}

// Gone by its life means: the life is 0 or more, and the age has reached it.
grid_index scene::first_gone_on_monotone_life(object& obj, grid_index first, grid_index end) {
  if (first >= end) return end;
  const auto life = [&](double m) { return life_at(obj, m); };
  const bool rises = life(point_at(first)) <= life(point_at(end - 1));
  const grid_index from = rises ? first_where(first, end, [&](double m) { return life(m) >= 0; }) : first;
  const grid_index until = rises ? end : first_where(first, end, [&](double m) { return life(m) < 0; });
  if (from >= until) return end;

  // Against a falling life the age only gains. Against one that rises on a straight line, as within one key,
  // it may gain or fall behind, but it has reached the life over one stretch of moments at most, which starts
  // at `from` or ends at `until`.
  const auto reached = [&](double m) { return m >= obj.attached_at + life(m); };
  if (reached(point_at(from))) return from;
  if (rises && !reached(point_at(until - 1))) return end;
  const grid_index found = first_where(from, until, reached);
  return found < until ? found : end;
}

// Where the list that writes the life is at each point of the grid from `first` to `end`: in which lap and at
// which key. The list's own places, from `locate`, are what count. Arithmetic gives a guess of where a lap or
// a key starts: the searches for a key's first and last points start from it, where a wrong guess costs only
// time, but `first_possible_at` takes it, less some room, as a bound, before which nothing is searched.
struct scene::key_walk {
  const key_list& list;
  double bind_point = 0;
  grid_index first = 0;
  grid_index end = 0;

  key_list::place at(double moment) const { return *list.locate(moment - bind_point); }
  key_list::place at(grid_index index) const { return at(point_at(index)); }

  // Where a key starts in a lap; the key after the last is the next lap's start. Laps after the first start
  // by holding the first key's values, so keys at its time start with the lap.
  double guess(double lap, std::size_t key) const {
    const double lap_time = list.key_time(list.key_count() - 1);
    if (key == list.key_count()) return bind_point + (lap + 1) * lap_time;
    const double time = list.key_time(key);
    return bind_point + lap * lap_time + (lap > 0 && time == list.key_time(0) ? 0 : time);
  }

  // The first point from `from` to `until` at this key of this lap, or past it.
  grid_index first_at_key(double lap, std::size_t key, grid_index from, grid_index until) const {
    return first_reaching(lap, key, reach::key, from, until);
  }
  // The first point from `from` to `until` past this key of this lap.
  grid_index first_past_key(double lap, std::size_t key, grid_index from, grid_index until) const {
    return first_reaching(lap, key, reach::past_key, from, until);
  }
  grid_index start_of_next_lap(double lap, grid_index from, grid_index until) const {
    return first_past_key(lap, list.key_count() - 1, from, until);
  }

  // The first point from `from` to `until` past what this lap holds at its start.
  grid_index end_of_hold(double lap, grid_index from, grid_index until) const {
    return first_where_near(from, until, index_at_or_after(guess(lap, 0) + list.key_time(0)),
                            [&](double m) { return !at(m).held; });
  }

  // A point from `from` on before which no point, in any lap, is at this key. A guess of where a key starts
  // is off by a few units in the last place of the numbers that make it, and so is the place that `locate`
  // gives a moment next to a lap's start, which it finds by a division and a product: eight units of the
  // largest of them are taken off the guess.
  grid_index first_possible_at(std::size_t key, grid_index from) const {
    const key_list::place here = at(from);
    if (here.key == key) return from;
    const double lap = here.key < key ? here.lap : here.lap + 1;
    const double lap_time = list.key_time(list.key_count() - 1);
    const double room = 8 * std::numeric_limits<double>::epsilon() *
                        (std::abs(bind_point) + std::abs(lap * lap_time) + lap_time);
    return std::max(from, index_at_or_after(guess(lap, key) - room));
  }

 private:
  enum class reach : bool { key, past_key };

  grid_index first_reaching(double lap, std::size_t key, reach what, grid_index from,
                            grid_index until) const {
    const bool key_too = what == reach::key;
    return first_where_near(
        from, until, index_at_or_after(guess(lap, key_too ? key : key + 1)), [&](double m) {
          const key_list::place here = at(m);
          return here.lap > lap || (here.lap == lap && (here.key > key || (key_too && here.key == key)));
        });
  }
};

// No age below the least life of a key reaches it, and every age above the most does. The life between two
// keys is worked out with rounding, which may take it a few units in the last place past the keys' own
// values; eight units of the larger of them are room enough.
namespace {

double rounding_room(double least, double most) {
  return 8 * std::numeric_limits<double>::epsilon() * std::max(std::abs(least), std::abs(most));
}

}  // namespace

// Key by key, while one list that does not loop writes the life.
grid_index scene::first_gone_by_keys(object& obj, const binding& writer, grid_index first, grid_index end) {
  const key_list& list = lists_[writer.list];
  const key_walk walk{list, writer.bind_point, first, end};
  while (first < end) {
    const std::size_t key = walk.at(first).key;
    const grid_index next = walk.first_past_key(0, key, first + 1, end);
    const auto [least, most] = list.range_after(key, obj_param::life);
    const grid_index reachable =
        index_at_or_after(obj.attached_at + std::max(least, 0.0) - rounding_room(least, most));
    if (most >= 0 && reachable < next) {
      const grid_index found = first_gone_on_monotone_life(obj, first, next);
      if (found < next) return found;
    }
    first = next;
  }
  return end;
}

// While a looping list writes the life, each of its keys comes back once a lap, and there may be any number
// of laps. At one key, a later lap finds the same lives and an older age, so once the age has reached the
// life at a key in a lap it does so in every later lap. A search over the laps then finds the first for each
// key, and the earliest of those is the end. The keys are taken from the one that could end it first, and
// none is searched that could only end it after an end already found, nor where it cannot be at before then.
grid_index scene::first_gone_in_laps(object& obj, const binding& writer, grid_index first, grid_index end) {
  const key_list& list = lists_[writer.list];
  const key_walk walk{list, writer.bind_point, first, end};
  const auto index_within = [&](double moment) {
    return std::clamp(index_at_or_after(moment), first, end - 1);
  };
  keys_by_start_.clear();
  for (std::size_t key = 0; key < list.key_count(); ++key) {
    const auto [least, most] = list.range_after(key, obj_param::life);
    if (most < 0) continue;
    keys_by_start_.push_back(
        {index_within(obj.attached_at + std::max(least, 0.0) - rounding_room(least, most)), key});
  }
  std::ranges::sort(keys_by_start_);

  grid_index earliest = end;
  for (const key_start& start : keys_by_start_) {
    if (start.low >= earliest) break;
    if (walk.first_possible_at(start.key, start.low) >= earliest) continue;
    const auto [least, most] = list.range_after(start.key, obj_param::life);
    const grid_index reached_by =
        std::min(index_within(obj.attached_at + most + rounding_room(least, most)), earliest);
    earliest = std::min(earliest, first_gone_at_key(obj, walk, start.key, start.low, reached_by));
  }
  return earliest;
}

// The laps of one key that a search looked at last, and whether the object is gone at the key in each: a
// search by halves over the grid's points comes back to the same lap again and again as it narrows.
class scene::laps_seen {
 public:
  const bool* find(double lap) const {
    for (const seen& each : last_) {
      if (each.lap == lap) return &each.gone;
    }
    return nullptr;
  }
  bool keep(double lap, bool gone) {
    last_[1] = last_[0];
    last_[0] = {lap, gone};
    return gone;
  }

 private:
  struct seen {
    double lap = -1;
    bool gone = false;
  };
  std::array<seen, 2> last_{};
};

// `low` and `reached_by` are points of the stretch between which the age first reaches the life at this key:
// before `low` it is below the key's least life, and by `reached_by` past its most, or an end has been found
// already. The laps from the one at `low` to the one after that at `reached_by` are searched, for that may be
// the first that the key's moments fill. They are tried from the nearest at distances that double, and then
// searched by halves between the last two tried: where the grid's points lie further apart than the key
// lasts, a lap may skip its moments, and such laps are then met only after every earlier one. On the grid
// this fails only where the age has reached the life for less than a tick in each lap: the grid's points fall
// on that moment in some laps and miss it in others.
grid_index scene::first_gone_at_key(object& obj, const key_walk& walk, std::size_t key, grid_index low,
                                    grid_index reached_by) {
  laps_seen seen;
  const auto gone_in_lap_at = [&](double moment) {
    const double lap = walk.at(moment).lap;
    if (const bool* gone = seen.find(lap)) return *gone;
    return seen.keep(lap, first_gone_in_lap(obj, walk, lap, key) < walk.end);
  };

  // The last point tried: the start of the lap after the one at `reached_by`, or the stretch's last point.
  grid_index last = walk.start_of_next_lap(walk.at(reached_by).lap, reached_by, walk.end);
  if (last == walk.end) --last;
  grid_index not_yet = low;
  grid_index tried = low;
  for (std::uint64_t distance = 1; !gone_in_lap_at(point_at(tried)); distance *= 2) {
    not_yet = tried + 1;
    if (tried == last) break;
    tried =
        static_cast<std::uint64_t>(last - low) <= distance ? last : low + static_cast<grid_index>(distance);
  }
  // The last lap of the stretch may be cut short by its end, so the one before it stands in where it is.
  if (not_yet > last) {
    const double previous = walk.at(last).lap - 1;
    tried = walk.first_at_key(previous, 0, low, last);
    if (!gone_in_lap_at(point_at(tried))) return walk.end;
    not_yet = low;
  }
  const grid_index first_gone_lap = first_where(not_yet, tried, gone_in_lap_at);
  return first_gone_in_lap(obj, walk, walk.at(first_gone_lap).lap, key);
}

// The points of one key in one lap. What a lap holds at its start does not move, and what follows may rise:
// each is looked at apart.
grid_index scene::first_gone_in_lap(object& obj, const key_walk& walk, double lap, std::size_t key) {
  const grid_index from = walk.first_at_key(lap, key, walk.first, walk.end);
  const grid_index until = walk.first_past_key(lap, key, from, walk.end);
  const grid_index moving = from < until && walk.at(from).held ? walk.end_of_hold(lap, from, until) : from;
  const grid_index held_gone = first_gone_on_monotone_life(obj, from, moving);
  if (held_gone < moving) return held_gone;
  const grid_index gone = first_gone_on_monotone_life(obj, moving, until);
  return gone < until ? gone : walk.end;
}

// Backwards, so that the next show gets its slots in the order in which this one had them.
void scene::release(belongings& made, double now) {
  for (; !made.bindings.empty(); made.bindings.pop_back()) {
    const slot place = made.bindings.back();
    object* target = find_object(bindings_[place].target);
    if (target) {
      if (target->owner != made.show) play_keys(*target, now);  // it keeps what the list has written
      unlink_binding(*target, place);
      if (keys_life(lists_[bindings_[place].list])) end_may_have_moved(*target);
    }
    bindings_.give_back(place);
  }
  for (; !made.lists.empty(); made.lists.pop_back()) lists_.give_back(made.lists.back());
  made.keys->clear();
  for (; !made.objects.empty(); made.objects.pop_back()) release_object(made.objects.back());
}

}  // namespace stage
