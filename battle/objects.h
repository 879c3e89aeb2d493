// Scene objects: the single steps that make one, and the patterns that take them all in one call.
#pragma once

#include <optional>
#include <string_view>

#include "battle/host/api.h"
#include "battle/keys.h"
#include "battle/values.h"

namespace battle {

// Single steps.

scene_obj create_image(user_data ud, std::string_view image_name, int image_flag = -1);
scene_obj create_animation(user_data ud, std::string_view anim_name, int play_count = 1);

extent measure(user_data ud, scene_obj obj);
point screen_centre(user_data ud);

void set_position(user_data ud, scene_obj obj, const position& at);
void set_scale(user_data ud, scene_obj obj, scale_xy scale);
void set_tint(user_data ud, scene_obj obj, color tint);
void set_blend(user_data ud, scene_obj obj, blend_pair blend);
// Measures the object where the anchor depends on its size.
void set_anchor(user_data ud, scene_obj obj, const anchor_points& anchor);
// Goes by a size that is known already.
void set_anchor(user_data ud, scene_obj obj, const anchor_points& anchor, extent size);
// Anchor, scale and position together.
void set_pose(user_data ud, scene_obj obj, const anchor_points& anchor, scale_xy scale, const position& at);

// What an object hangs on: skill_root, mgr_root, or any object at hand.

enum class root_kind { skill_root, mgr_root };
using enum root_kind;

class parent_ref {
 public:
  constexpr parent_ref(root_kind root) : root_(root) {}
  constexpr parent_ref(scene_obj obj) : obj_(obj) {}

  scene_obj fetch(user_data ud) const;

 private:
  std::optional<root_kind> root_{};
  scene_obj obj_{};
};

void attach(user_data ud, double attach_delay, scene_obj child, parent_ref parent, int draw_layer);

// Patterns. Each creates one object, sets what its record gives, attaches the object and returns it.

struct animation_args {
  std::string_view anim_name{};
  int play_count = 1;
  parent_ref parent = skill_root;
  int draw_layer = 2;
  double attach_delay = 0;
  position at{};
  anchor_points anchor{};
  std::optional<scale_xy> scale{};
  std::optional<double> mirror{};
  std::optional<double> roll{};
  std::optional<color> tint{};
  std::optional<blend_pair> blend{};
  std::optional<double> life = no_limit;  // nearly every animation says so; the others give `unset`
};
scene_obj add_animation(user_data ud, const animation_args& animation);

struct image_args {
  std::string_view image_name{};
  parent_ref parent = skill_root;
  int draw_layer = 2;
  double attach_delay = 0;
  position at{};
  anchor_points anchor = centred;
  std::optional<scale_xy> scale{};
  std::optional<double> roll{};
  std::optional<blend_pair> blend{};
  std::optional<double> alpha{};
  std::optional<double> life{};
};
scene_obj add_image(user_data ud, const image_args& image);

// An empty parent, attached during the call itself. Whatever it holds moves and scales with it.
struct group_args {
  parent_ref parent = skill_root;
  int draw_layer = 2;
  position at{};
  std::optional<scale_xy> scale{};
};
scene_obj add_group(user_data ud, const group_args& group);

// A particle emitter, with its shoot_ramp where it has a stop time.
struct emitter_args {
  std::string_view emitter_file{};
  parent_ref parent = mgr_root;
  int draw_layer = 4;
  double attach_delay = 0;
  point at{};
  double bind_delay = attach_delay;
  std::optional<double> stop_time{};  // from the bind
};
scene_obj add_emitter(user_data ud, const emitter_args& emitter);

// The two usual courses of a flash's alpha.
inline constexpr stored_keys quick_flash{{0, 0.5}, {300, 0.9}, {500, 0}};
inline constexpr stored_keys held_flash{{0, 0}, {300, 1.0}, {600, 1.0}, {900, 0}};

// A centred additive glow that is dark until its alpha keys light it.
struct flash_args {
  std::string_view image_name{};
  parent_ref parent = skill_root;
  int draw_layer = 4;
  double attach_delay = 0;
  position at{};
  double scale = 1;  // a fixed size: flashes do not follow the launch's scale
  double bind_delay = attach_delay;
  stored_keys keys{};
};
scene_obj flash_image(user_data ud, const flash_args& flash);

// The streaks around a hero.
struct speed_lines_args {
  int play_count = 3;
  parent_ref parent = skill_root;
  int draw_layer = 2;
  double attach_delay = 0;
  position at{};
  double scale = 1;
  double life = no_limit;
};
scene_obj speed_lines(user_data ud, const speed_lines_args& lines);

}  // namespace battle
