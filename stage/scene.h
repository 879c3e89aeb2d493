// The scene graph and its key player.
//
// Nothing here runs by itself. Objects know when they appear and disappear, and keys are sampled only when
// something looks at their object, so the scene at a moment cannot depend on the steps that led there.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/host/types.h"
#include "stage/assets.h"
#include "stage/geometry.h"
#include "stage/grid.h"
#include "stage/key_list.h"
#include "stage/pool.h"

namespace stage {

struct blend_mode {
  battle::blend_factor src{};
  battle::blend_factor dst{};
};

// One entry of the draw list.
struct drawn {
  const asset* look = nullptr;
  battle::obj_kind kind{};
  std::optional<blend_mode> blend{};  // none: ordinary alpha blending
  bool faces_left = false;            // a hero's look has a facing of its own, apart from "mirror"
  transform to_scene{};               // from the picture's pixels
  double alpha = 1;                   // with its parents'
  std::array<double, 3> color{};
  double age = 0;  // since its attach

  // Where the picture's own top-left, top-right, bottom-right and bottom-left corners land.
  std::array<point, 4> corners() const {
    const auto [w, h] = look->size;
    return {to_scene({0, 0}), to_scene({w, 0}), to_scene({w, h}), to_scene({0, h})};
  }
};

struct object {
  handle id = 0;
  double attached_at = never;
  double plays_for = never;  // an animation's plays together
  const asset* look = nullptr;
  slot first_binding = no_slot;  // in rising precedence
  slot first_child = no_slot;    // back to front
  slot next_sibling = no_slot;
  battle::obj_kind kind = battle::obj_kind::group_obj;
  std::optional<blend_mode> blend{};
  bool is_body = false;
  bool faces_left = false;
  bool is_root = false;
  param_values params;  // an anchor that was never set is NaN

  slot owner = no_slot;  // the show that made it; none for a root
  slot parent = no_slot;
  slot last_child = no_slot;
  slot previous_sibling = no_slot;
  int draw_layer = 0;
  std::uint32_t end_changes = 0;  // how often its end may have moved: see scene::end_may_have_moved
  std::uint64_t attach_order = 0;

  bool attached() const { return attached_at != never; }
  // When its "life" or its last play ends.
  double gone_at() const;
};

// All that one show has made.
struct belongings {
  slot show = no_slot;
  std::vector<slot> objects;
  std::vector<slot> lists;
  std::vector<slot> bindings;
  std::unique_ptr<key_store> keys = std::make_unique<key_store>();  // stays put when the show moves
};

// The parents that scripts get as their mgr_root, back to front.
enum class plane { pictures, back_particles, battle, front_particles };

class scene {
 public:
  scene();

  // References to objects and lists hold until the next one is made.
  object* find_object(handle id) { return objects_.find(id); }
  key_list* find_list(handle id) { return lists_.find(id); }
  handle root_of(plane which) const { return planes_[static_cast<std::size_t>(which)]; }

  // A script object's root, on the battle plane.
  handle add_root(double now);
  void release_root(handle root);

  object& create(belongings& maker, battle::obj_kind kind);
  object& clone(belongings& maker, handle original, double now);
  void set_param(object& obj, battle::obj_param name, double value, double now);
  double param(object& obj, battle::obj_param name, double now);
  void set_name(const object& obj, std::string_view name);
  const object* find_child(const object& parent, std::string_view name, double now);
  bool is_within(const object& obj, const object& ancestor);
  void attach(object& child, object& parent, int draw_layer, double at);

  // The first moment of the clock's grid, at or after `from`, at which it is gone by its last play or by its
  // "life", as the sets that it has had and the lists bound to it now will have it; `never` if it lasts.
  // Nothing of it may have been played past `from`. It takes as long for a far end as for a near one.
  double end_from(object& obj, double from);
  // Counts a change that may move the object's end: a set of "life", a list on it that is bound, made to loop
  // or released, a new init, or a cut.
  static void end_may_have_moved(object& obj) { ++obj.end_changes; }
  void loop(key_list& list, bool loop_flag);

  key_list& create_list(belongings& maker);
  void bind(belongings& maker, object& obj, const key_list& list, double at);

  // When the last of these objects is attached and the last of these lists that do not loop has finished.
  double pending_until(const belongings& made);
  // Once nothing is pending: the moment from which none of these objects can be seen. It may be `never`.
  double visible_until(const belongings& made, double now);
  void release(belongings& made, double now);

  // Back to front. It holds until the next draw.
  std::span<const drawn> draw(double now);

  std::size_t live_objects() const { return objects_.live(); }
  std::size_t live_lists() const { return lists_.live(); }
  std::size_t live_bindings() const { return bindings_.live(); }

 private:
  struct binding {
    handle id = 0;
    handle target = 0;
    double bind_point = 0;
    slot list = no_slot;
    slot next = no_slot;
  };

  struct named_object {
    handle id = 0;
    std::string name;
  };

  struct sorted_child {
    double layer = 0;
    std::uint64_t attach_order = 0;
    slot child = no_slot;
  };

  object& new_object(battle::obj_kind kind);
  void release_object(slot place);

  double ends_at(const binding& bound) { return bound.bind_point + lists_[bound.list].plays_for(); }
  void play_keys(object& obj, double now);
  void retire_finished(object& obj, double now);
  void unlink_binding(object& obj, slot place);
  bool is_looped(const object& obj, battle::obj_param name);
  double visible_until(object& obj, double now);
  const binding* life_writer(const object& obj, double moment);
  double life_at(object& obj, double moment);
  struct key_walk;
  class laps_seen;
  const std::vector<grid_index>& writer_turns(const object& obj, grid_index start, grid_index played);
  grid_index first_gone_while_one_writes(object& obj, grid_index first, grid_index end);
  grid_index first_gone_on_monotone_life(object& obj, grid_index first, grid_index end);
  grid_index first_gone_by_keys(object& obj, const binding& writer, grid_index first, grid_index end);
  grid_index first_gone_in_laps(object& obj, const binding& writer, grid_index first, grid_index end);
  grid_index first_gone_at_key(object& obj, const key_walk& walk, std::size_t key, grid_index low,
                               grid_index reached_by);
  grid_index first_gone_in_lap(object& obj, const key_walk& walk, double lap, std::size_t key);

  void draw_battle(double now);
  void draw_children(const object& parent, const transform& frame, double alpha, double now);
  void draw_object(const object& obj, const transform& parent_frame, double parent_alpha, double now);

  pool<object> objects_;
  pool<key_list> lists_;
  pool<binding> bindings_;
  std::uint64_t last_serial_ = 0;  // objects and lists share one count
  std::uint64_t attach_count_ = 0;
  std::vector<grid_index> turns_;  // where the list that writes an object's "life" may change
  struct key_start {
    grid_index low;  // no point before it, in any lap, can end the object at this key
    std::size_t key;
    auto operator<=>(const key_start&) const = default;
  };
  std::vector<key_start> keys_by_start_;
  std::array<handle, 4> planes_{};
  std::vector<named_object> names_;
  std::vector<sorted_child> battle_order_;
  std::vector<drawn> draw_list_;  // room for every object
  std::size_t drawn_count_ = 0;
};

}  // namespace stage
