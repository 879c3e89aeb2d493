// Placeholders for the game's art: all that the stage knows of an asset is a size and a run time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "stage/geometry.h"

namespace stage {

inline constexpr std::string_view hero_asset = "hero";

struct asset {
  std::string name;
  extent size;
  point origin;         // the point that stands on an animation's place, unless its script sets gravity
  double run_time = 0;  // of one play, where it is an animation
};

class asset_library {
 public:
  // A size or a run time given here holds for every asset. An origin keeps its share of the size.
  asset_library(std::optional<extent> size, std::optional<double> run_time)
      : size_(size), run_time_(run_time) {}

  // Every name is an asset. The result lives as long as the library.
  const asset& find(std::string_view name);

 private:
  struct name_hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::optional<extent> size_;
  std::optional<double> run_time_;
  std::unordered_map<std::string, asset, name_hash, std::equal_to<>> known_;
};

}  // namespace stage
