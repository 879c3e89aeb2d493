// The vocabulary that scripts and their host share.
//
// Times are in milliseconds and positions in pixels, counted rightward and downward from the top left
// corner. Angles are in degrees and turn clockwise; alpha and colour channels lie between 0 and 1; a scale
// is a factor.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

namespace battle {

// The host's context for one script object. Scripts never look inside; they hand it back with every call.
struct user_data {
  void* context = nullptr;
};

// Handles of things that the host owns. Each has room for a pointer. No script keeps one past its entry call.
enum class scene_obj : std::uint64_t {};
enum class param_auto : std::uint64_t {};  // a key list that drives between one and four parameters

enum class obj_kind : std::uint8_t {
  group_obj,  // draws nothing and only carries children; its name is ""
  image,      // a still picture
  animation,  // a frame animation
  partical,   // a particle emitter
  smart_obj,  // a hero's body, or an attack animation that stands in for it
};

// The numbers of a scene object. The comments give each one's value before anything sets it.
enum class obj_param : std::uint8_t {
  posx,      // 0; where the gravity point stands in the parent's frame
  posy,      // 0
  scalex,    // 1; scales the picture, and the children with their offsets
  scaley,    // 1
  gravityx,  // by kind; the point of the picture, in unscaled pixels from its top left, that stands at pos
  gravityy,  // by kind
  centerx,   // by kind; the point of the picture about which it scales and rolls
  centery,   // by kind
  alpha,     // 1
  roll,      // 0
  life,      // -1, no limit; how long the object stays after its attach
  visible,   // 1; 0 hides the object and its children
  abs,       // 0; 1 makes pos a scene point and frees the object from its parent's position, scale and roll
  mirror,    // 0; 1 flips the picture inside its frame, or a root's children about its origin
  color_r,   // 1; multiplies the picture's red
  color_g,   // 1
  color_b,   // 1
  shoot,     // 1; an emitter emits until this is 0
  layer,     // 2; where a script object's root sorts among the children of the battle root
};
inline constexpr std::size_t obj_param_count = 19;
inline constexpr std::size_t max_keyed_params = 4;

enum class auto_kind : std::uint8_t { param };

// How the values get from the previous key to this one.
enum class interp_flag : std::uint8_t {
  jump = 0,   // they hold, and change at this key's time
  glide = 1,  // they move there over the time between the two keys
};

enum class blend_factor : std::uint8_t { srcalpha, one };

enum class attack_axis : std::uint8_t { x = 0, y = 1 };

// What a script can tell the host, and the arguments that go with it.
enum class msg_name : std::uint8_t {
  begin,     // the show starts
  hit,       // the blow lands: the target starts its hurt action
  end,       // the show counts as finished, though its objects may play on
  skill,     // x, y, scale: the hero's skill goes off, at (x, y) from the hero's position
  zhendong,  // shake_code, 1 to 4: shake the screen
  effect,    // x, y, scale, script_path, side, r, g, b: start that effect script at the scene point (x, y)
};

// A message argument. Only the script_path of "effect" is a text.
using msg_arg = std::variant<double, std::string_view>;

inline constexpr double at_once = -1;   // an attach delay: during the call itself
inline constexpr double no_limit = -1;  // a "life"
inline constexpr int endless = -1;      // a play count

// The names as texts, for a host that looks things up by name. A value that no script sends, such as
// obj_param(19), names nothing and gives no text at all.

template <class Name, std::size_t count>
constexpr std::string_view name_in(const std::array<const char*, count>& names, Name name) {
  const auto index = static_cast<std::size_t>(name);
  return index < count ? names[index] : std::string_view{};
}

constexpr std::string_view name_of(obj_kind kind) {
  constexpr std::array names{"", "image", "animation", "partical", "smart_obj"};
  return name_in(names, kind);
}

constexpr std::string_view name_of(obj_param name) {
  constexpr std::array names{"posx",    "posy",    "scalex",  "scaley", "gravityx", "gravityy", "centerx",
                             "centery", "alpha",   "roll",    "life",   "visible",  "abs",      "mirror",
                             "color_r", "color_g", "color_b", "shoot",  "layer"};
  static_assert(names.size() == obj_param_count);
  return name_in(names, name);
}

constexpr std::string_view name_of(auto_kind kind) { return kind == auto_kind::param ? "param" : ""; }

constexpr std::string_view name_of(blend_factor factor) {
  constexpr std::array names{"srcalpha", "one"};
  return name_in(names, factor);
}

constexpr std::string_view name_of(msg_name name) {
  constexpr std::array names{"begin", "hit", "end", "skill", "zhendong", "effect"};
  return name_in(names, name);
}

}  // namespace battle
