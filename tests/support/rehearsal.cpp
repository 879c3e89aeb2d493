/*
 * Plays an opening, which is a function that sets up a stage, and lets tests ask what was seen and
 * said. The constructor plays it to the end on a host of its own and records messages and calls,
 * and `messages`, `effects` and `calls` pick from those records. `at` and the methods built on it
 * open the stage again on a second host and advance that one to the moment asked for. An opening
 * can therefore run several times and must do the same each time. What is drawn is boiled down to
 * sights, which compare within a tolerance.
 */
#include "tests/support/rehearsal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace stage {

std::ostream& operator<<(std::ostream& out, point p) { return out << '(' << p.x << ", " << p.y << ')'; }

std::ostream& operator<<(std::ostream& out, const census& live) {
  return out << live.objects << " objects, " << live.key_lists << " key lists, " << live.bindings
             << " bindings, " << live.script_objects << " script objects, " << live.shows << " shows";
}

}  // namespace stage

namespace test {
namespace {

// A difference of exactly the tolerance still passes. NaN is close to nothing, itself included.
bool close(double a, double b) { return std::abs(a - b) <= tolerance; }
bool close(point a, point b) { return close(a.x, b.x) && close(a.y, b.y); }

MATCHER_P(lies_at, where, "is at " + testing::PrintToString(where)) { return close(arg, where); }

// Measures a drawn picture in scene coordinates. The bounds come from all four corners, since
// after a roll any of them may be the outermost.
sight sight_of(const stage::drawn& item) {
  const stage::transform& map = item.to_scene;
  const auto [width, height] = item.look->size;
  const std::array<point, 4> corners = item.corners();
  const auto [left, right] = std::ranges::minmax(corners, {}, &point::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &point::y);
  // Two flips, such as a mirrored child under a mirrored parent, cancel out and count as not
  // mirrored.
  const bool mirrored = map.determinant() < 0;
  // Mirroring flips the picture in its frame, and the origin is a point of the frame.
  const point origin = item.look->origin;
  // The scale is made of lengths and so is not negative: a flip shows in `mirrored` alone. For a
  // frame 100 wide with its origin at 30, a mirrored picture has its place at 70.
  return {.asset = item.look->name,
          .middle = map({width / 2, height / 2}),
          .foot = map({width / 2, height}),
          .place = map({mirrored ? width - origin.x : origin.x, origin.y}),
          .left = left.x,
          .right = right.x,
          .top = top.y,
          .bottom = bottom.y,
          .scale = {std::hypot(map.xx, map.xy), std::hypot(map.yx, map.yy)},
          .roll = std::atan2(-map.xy, map.yy) * 180 / std::numbers::pi,
          .mirrored = mirrored,
          .additive = item.blend.has_value(),
          .alpha = item.alpha,
          .color = item.color,
          .age = item.age};
}

// Leaves out the roll and the bounds, because the middle, the foot and the scale already give a
// turned picture away without comparing angles that wrap at 180. The age is left out too, so two
// scenes may match while their pictures are of different age.
bool alike(const sight& a, const sight& b) {
  return a.asset == b.asset && close(a.middle, b.middle) && close(a.foot, b.foot) &&
         close(a.scale, b.scale) && a.mirrored == b.mirrored && a.additive == b.additive &&
         close(a.alpha, b.alpha) &&
         std::ranges::equal(a.color, b.color, [](double x, double y) { return close(x, y); });
}

// Turns an unknown number into an exception that names it, as find_skill answers it with null.
const battle::script& skill_numbered(int skillid) {
  const battle::script* skill = battle::find_skill(skillid);
  if (!skill) throw std::invalid_argument("there is no skill " + std::to_string(skillid));
  return *skill;
}

}  // namespace

testing::Matcher<point> is_at(double x, double y) { return lies_at(point{x, y}); }

std::ostream& operator<<(std::ostream& out, const sight& seen) {
  return out << seen.asset << " at " << seen.middle << ", scale " << seen.scale << ", alpha " << seen.alpha;
}

// Compares in drawing order, so the same pictures in another order fail, as does a differing
// number of them. A failure prints both scenes in full.
testing::AssertionResult same_scene(const std::vector<sight>& one, const std::vector<sight>& other) {
  if (std::ranges::equal(one, other, alike)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(one) << "\nagainst\n"
                                     << testing::PrintToString(other);
}

std::vector<sight> look_at(stage::host& host) {
  std::vector<sight> seen;
  for (const stage::drawn& item : host.draw()) seen.push_back(sight_of(item));
  return seen;
}

// Any side that is not above 0 gives the launch from right to left.
launch facing(double side) {
  return side > 0 ? launch{} : launch{.src = {480, 600}, .dst = {160, 560}, .side = -1};
}

// The host lives only as long as this constructor, and so do the callbacks that fill the records.
// Later replays in `at` have no such callbacks and add nothing to them. A fault fails the test
// without ending it.
rehearsal::rehearsal(opening open, const stage::settings& settings)
    : open_(std::move(open)), settings_(settings) {
  stage::host host(settings_);
  host.on_message = [&](const stage::message& delivered) { messages_.push_back(delivered); };
  host.on_call = [&](const stage::traced_call& call) { calls_.push_back(call); };
  open_(host);
  host.play_out();
  for (const stage::fault& fault : host.faults()) ADD_FAILURE() << describe(fault);
}

// The opening captures the number and the launch by value, because `at` runs it again long after
// the arguments are gone.
rehearsal::rehearsal(int skillid, const launch& how)
    : rehearsal(
          [=](stage::host& host) {
            const stage::duel heroes = host.add_heroes(how.src, how.dst, how.scale, how.side);
            host.launch(skill_numbered(skillid), heroes, how.src, how.dst, how.scale);
          },
          how.settings) {
  // Set after the play, since a constructor that delegates cannot initialize members itself. From
  // here on queries look at this skill's script by default.
  subject_ = skill_numbered(skillid).script_path;
}

// A host's clock only runs forward, so an earlier moment needs a new host and the opening played
// afresh. Asking in rising order, or twice for the same moment, reuses the one there is.
std::vector<sight> rehearsal::at(double moment) {
  if (!host_ || moment < host_->now()) {
    host_ = std::make_unique<stage::host>(settings_);
    open_(*host_);
  }
  host_->advance_to(moment);
  return look_at(*host_);
}

std::vector<sight> rehearsal::at(double moment, std::string_view asset) {
  std::vector<sight> seen = at(moment);
  std::erase_if(seen, [&](const sight& it) { return it.asset != asset; });
  return seen;
}

std::vector<std::string> rehearsal::assets_at(double moment) {
  std::vector<std::string> assets;
  for (const sight& seen : at(moment)) assets.push_back(seen.asset);
  return assets;
}

// A wrong count fails the test but does not stop it. The caller then gets the first match, or an
// empty sight if there is none.
sight rehearsal::only(double moment, std::string_view asset) {
  const std::vector<sight> seen = at(moment, asset);
  EXPECT_THAT(seen, SizeIs(1)) << asset << " at " << moment << " ms";
  return seen.empty() ? sight{} : seen.front();
}

// Without a path the subject's messages are given, and if there is no subject either, those of
// every script. A line holds the time, the name and then the arguments, separated by spaces. Real
// numbers keep the stream's six significant digits, so 400.0 / 3 would read 133.333.
std::vector<std::string> rehearsal::messages(std::string_view script_path) const {
  if (script_path.empty()) script_path = subject_;
  std::vector<std::string> lines;
  for (const stage::message& delivered : messages_) {
    if (!script_path.empty() && delivered.script_path != script_path) continue;
    std::ostringstream line;
    line << delivered.time << ' ' << name_of(delivered.name);
    for (const battle::msg_arg& argument : delivered.arguments()) {
      std::visit([&](const auto& value) { line << ' ' << value; }, argument);
    }
    lines.push_back(line.str());
  }
  return lines;
}

// Lists the effects posted by any script and not just by the subject, so effects started by other
// effects are included.
std::vector<std::string> rehearsal::effects() const {
  std::vector<std::string> lines;
  for (const stage::message& delivered : messages_) {
    if (delivered.name != battle::msg_name::effect) continue;
    std::ostringstream line;
    line << delivered.time << ' ' << delivered.text(3);
    lines.push_back(line.str());
  }
  return lines;
}

// Works on a copy, so the record stays whole for the next query. With a subject only the calls of
// its own script count; without one the operation alone decides.
std::vector<stage::traced_call> rehearsal::calls(std::string_view op) const {
  std::vector<stage::traced_call> found = calls_;
  std::erase_if(found, [&](const stage::traced_call& call) {
    return call.op != op || (!subject_.empty() && call.script_path != subject_);
  });
  return found;
}

}  // namespace test
