// The stage: a small stand-in for the game's engine. It runs script objects, keeps the clock, delivers their
// messages and acts on them. Stages share nothing with each other. docs/host.md has the rules that it keeps.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "battle/catalogue.h"
#include "stage/assets.h"
#include "stage/grid.h"
#include "stage/random.h"
#include "stage/scene.h"

namespace stage {

struct settings {
  extent screen{640, 960};
  std::uint64_t seed = 1;

  // In place of every skill's own data, which stage/skill_data.h has.
  std::optional<double> launch_action{};
  std::optional<double> bear_action{};
  std::optional<point> attack_point{};  // of a hero who faces right

  // In place of each placeholder asset's own.
  std::optional<extent> asset_size{};
  std::optional<double> run_time{};
};

// A message on its way to the host. Its texts are the catalogue's and never dangle.
struct message {
  double time = 0;
  std::string_view script_path;
  battle::msg_name name{};
  std::size_t argument_count = 0;
  std::array<battle::msg_arg, 8> argument_store{};

  std::span<const battle::msg_arg> arguments() const { return {argument_store.data(), argument_count}; }
  double number(std::size_t i) const { return std::get<double>(argument_store[i]); }
  std::string_view text(std::size_t i) const { return std::get<std::string_view>(argument_store[i]); }
};

// Names are their texts, and handles are whole numbers that count up from 1.
using traced_value = std::variant<double, std::string>;

// One call that a script made.
struct traced_call {
  double time = 0;
  std::string_view script_path;
  std::string_view entry;
  std::string_view op;
  std::vector<traced_value> args{};
  std::optional<double> result{};
};

// A call that the stage skipped because it made no sense.
struct fault {
  double time = 0;
  std::string_view script_path;
  std::string_view entry;
  std::string_view op;
  std::string cause;
};
std::string describe(const fault& problem);

// What is alive on a stage.
struct census {
  std::size_t objects = 0;
  std::size_t key_lists = 0;
  std::size_t bindings = 0;
  std::size_t script_objects = 0;
  std::size_t shows = 0;

  bool operator==(const census&) const = default;
};

enum class script_id : handle {};

struct duel {
  script_id caster{};
  script_id target{};
};

class host {
 public:
  explicit host(const settings& given = {});

  // Listeners. They may look and record, but not drive the stage.
  std::function<void(const message&)> on_message;
  std::function<void(const traced_call&)> on_call;

  // A new script object, after its obj_preload and obj_init. A skill's gets its two heroes.
  script_id load(const battle::script& script, double side = 1);
  script_id load(const battle::script& skill, duel heroes);

  // Runs entry_point(user_data, arguments...) for a script object, now. `entry` is its name, and must outlive
  // the stage. Throws std::invalid_argument where the script object has been released.
  template <class Entry, class... Arguments>
  void call(script_id who, std::string_view entry, Entry&& entry_point, Arguments... arguments) {
    entry_call running = begin_call(who, entry);
    entry_point(battle::user_data{&running}, arguments...);
    finish_call(running);
  }

  // Two heroes at rest, the caster with this side and the target with the other.
  duel add_heroes(point caster_at, point target_at, double scale, double side);
  // The same, across the screen from each other before a backdrop.
  duel set_scene(double scale, double side);

  // Starts an effect or a backdrop.
  void start(const battle::script& script, point at = {}, double scale = 1, double ismirror = 0,
             std::array<double, 3> color = {1, 1, 1});
  // Launches a skill script by itself.
  void launch(const battle::script& skill, duel heroes, point src, point dst, double scale);
  // The whole road: the caster's obj_skill, whose "skill" message launches the script.
  void cast(const battle::script& skill, duel heroes);

  // The clock only goes forward, and stops on its grid. What falls due on the way happens at its own moment.
  double now() const { return now_; }
  void advance_to(double moment);
  void step(double duration) { advance_to(now_ + duration); }
  // Goes on until nothing more is due.
  void play_out();

  // What is drawn now, back to front. It holds until the next draw.
  std::span<const drawn> draw() { return scene_.draw(now_); }

  const std::vector<fault>& faults() const { return faults_; }
  census count() const;

 private:
  friend class operation;

  struct script_object {
    handle id = 0;
    const battle::script* script = nullptr;
    handle root = 0;
    handle mgr_root = 0;
    double side = 1;
    duel heroes{};
  };

  // One entry call, for as long as anything of it is left.
  struct show {
    handle id = 0;
    script_id performer{};
    belongings made;
    std::vector<message> messages;
    bool posted_end = false;
    std::optional<double> last_event;
    bool awaits_hand_back = false;  // its review found a hand-over that waits on a body or a stand-in of it
    const battle::script* skill_to_launch = nullptr;  // at its "skill" message
    script_id target{};
  };

  // What user_data points at.
  struct entry_call {
    host& stage;
    const script_object& performer;
    show& current;
    std::string_view entry;
  };

  struct event {
    enum class action : std::uint8_t { deliver, hand_back, review };

    double time = 0;
    std::uint64_t order = 0;
    action what{};
    handle show = 0;            // none for a hand-back, which outlives the call that made it
    std::uint64_t subject = 0;  // the message's index, or the hand-back's wake-up

    bool operator>(const event& other) const {
      return time != other.time ? time > other.time : order > other.order;
    }
  };

  // A hidden body, and the animation that stands in for it until it ends.
  struct hand_over {
    handle stand_in = 0;
    handle body = 0;
    double ends = never;
    std::uint32_t end_changes = 0;  // the stand-in's count when `ends` was found
    std::uint64_t wake_up = 0;      // the event at `ends` that keeps the clock going until then
  };

  struct stance {
    point at;
    double scale = 1;
  };

  script_object& performer(script_id who);
  script_id load(const battle::script& script, double side, duel heroes);
  script_id add_hero(point at, double scale, double side);
  stance stance_of(script_id hero);

  entry_call begin_call(script_id who, std::string_view entry);
  void finish_call(const entry_call& running);

  void schedule(show& source, double time, event::action what, std::uint64_t subject = 0);
  double end_of(object& stand_in);
  void hand_back_at_end(object& stand_in, const object& body, double ends);
  void wake_up_at_end(hand_over& waiting);
  void update_ends();
  void bring_back_bodies(double until);
  void handle_next_event();
  void deliver(const show& source, std::size_t index);
  void review(show& finished);
  bool waits_on_hand_over(const show& finished);
  void review_after_hand_back(const object& kept, double at);
  void release(show& finished);

  settings settings_;
  asset_library assets_;
  scene scene_;
  random_stream host_random_;
  random_stream script_random_;
  pool<script_object> script_objects_;
  pool<show> shows_;
  std::priority_queue<event, std::vector<event>, std::greater<>> events_;
  std::uint64_t last_serial_ = 0;
  double now_ = 0;
  std::vector<fault> faults_;
  std::vector<hand_over> hand_overs_;
};

}  // namespace stage
