// Projectile volleys: each shot leaves a puff where it starts, flies to the opponent, rests there and fades,
// while a large flash lights the opponent.
#pragma once

#include "battle/skill/family/volley.h"
#include "battle/skill/show.h"

namespace battle {

// A volley that crosses from the caster to the opponent.
struct projectile_volley_skill {
  circle_preset circle{};
  std::string_view projectile_name{};
  // Where the shots start: x ahead of the release point, and y from the hurt point.
  volley_spread spread{};
  std::string_view flash_name{};
};

void projectile_volley_launch(user_data ud, const projectile_volley_skill& show, point release_point,
                              point hurt_point);

// Its pieces, for a volley that takes another way. All points are scene points.

// "begin", "hit", "end" and the caster's circle.
void open_projectile_volley(user_data ud, const circle_preset& circle, point release_point);

struct muzzle_args {
  point at{};
  int draw_layer = 3;
  std::optional<double> mirror{};
  std::optional<double> roll{};
};
// The puff of one step's shot.
void muzzle_anim(user_data ud, const volley_step& step, const muzzle_args& muzzle);

struct projectile_args {
  std::string_view anim_name{};
  point from{};
  point to{};
  std::optional<double> mirror{};
};
void projectile_shot(user_data ud, const volley_step& step, const projectile_args& projectile);

// The flash on the opponent, and the shake.
void close_projectile_volley(user_data ud, point hurt_point, std::string_view flash_name,
                             const stored_keys& flash_keys);

}  // namespace battle
