// Plays a show for a test, and lets the test look at the scene, the messages and the calls.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "stage/host.h"

namespace stage {
std::ostream& operator<<(std::ostream& out, point p);
std::ostream& operator<<(std::ostream& out, const census& live);
}  // namespace stage

namespace test {

using stage::point;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

inline constexpr double tolerance = 1e-6;
inline constexpr double both_sides[] = {1, -1};

// EXPECT_THAT(ring.middle, is_at(160, 600))
testing::Matcher<point> is_at(double x, double y);

// A drawn object, in the terms in which a show is described.
struct sight {
  std::string asset;
  point middle;
  point foot;   // the middle of the picture's own bottom edge
  point place;  // where the asset's origin stands: the object's own point, unless its script sets gravity
  double left = 0, right = 0, top = 0, bottom = 0;
  point scale;      // its size in the scene over the asset's own, along the scene's axes
  double roll = 0;  // -180 to 180, as seen in the scene
  bool mirrored = false;
  bool additive = false;
  double alpha = 1;
  std::array<double, 3> color{};
  double age = 0;
};
std::ostream& operator<<(std::ostream& out, const sight& seen);

// Whether two scenes show the same things in the same order and places, however old they are.
testing::AssertionResult same_scene(const std::vector<sight>& one, const std::vector<sight>& other);

std::vector<sight> look_at(stage::host& host);

// The arguments of a skill's obj_launch, and the stage for it.
struct launch {
  point src{160, 600};
  point dst{480, 560};
  double scale = 0.8;
  double side = 1;
  stage::settings settings{};
};

// A caster on the side of the screen that goes with its facing.
launch facing(double side);

// Moments may be asked for in any order. A fault on the stage fails the test.
class rehearsal {
 public:
  using opening = std::function<void(stage::host&)>;

  explicit rehearsal(opening open, const stage::settings& settings = {});
  // One skill script between two heroes.
  explicit rehearsal(int skillid, const launch& how = {});

  // Back to front.
  std::vector<sight> at(double moment);
  std::vector<sight> at(double moment, std::string_view asset);
  std::vector<std::string> assets_at(double moment);
  // The one object that shows this asset.
  sight only(double moment, std::string_view asset);
  bool shows(double moment, std::string_view asset) { return !at(moment, asset).empty(); }

  // In the order of delivery, such as "500 zhendong 3". Without a script_path: the skill's, or else
  // everyone's.
  std::vector<std::string> messages(std::string_view script_path = {}) const;
  // The effect scripts that those messages start, such as "700 bao_zi".
  std::vector<std::string> effects() const;
  // The skill's calls of one operation, or else everyone's.
  std::vector<stage::traced_call> calls(std::string_view op) const;

 private:
  opening open_;
  stage::settings settings_;
  std::string_view subject_;
  std::vector<stage::message> messages_;
  std::vector<stage::traced_call> calls_;
  std::unique_ptr<stage::host> host_;
};

}  // namespace test
