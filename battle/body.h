// A hero's body, and the two motions of it that the hero script and some skills share.
#pragma once

#include <string_view>

#include "battle/host/api.h"

namespace battle {

inline constexpr std::string_view body_name = "body";

// At rest the body stands at its root's origin, at scale 1, unrolled, opaque and untinted.
scene_obj find_body(user_data ud, scene_obj hero_root);

// Hangs a visible copy of `original` on the hero's root. The original may be hidden.
scene_obj add_clone(user_data ud, scene_obj original, scene_obj hero_root, double attach_delay,
                    int draw_layer);

// A faint copy of the body that swells and fades within 300 ms.
void shadow_clone(user_data ud, scene_obj body, scene_obj hero_root, double start_time);

// The body sinks, flattens and springs back within 200 ms.
void landing_squash(user_data ud, scene_obj body, double start_time);

}  // namespace battle
