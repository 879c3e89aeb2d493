// One list of keys, and the values that it gives at a moment.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/host/types.h"
#include "stage/pool.h"

namespace stage {

inline constexpr double never = std::numeric_limits<double>::infinity();

class param_values {
 public:
  double& operator[](battle::obj_param name) { return values_[static_cast<std::size_t>(name)]; }
  double operator[](battle::obj_param name) const { return values_[static_cast<std::size_t>(name)]; }

 private:
  std::array<double, battle::obj_param_count> values_{};
};

struct key {
  double time = 0;
  bool glides = false;
  std::array<double, battle::max_keyed_params> values{};
};

// The keys of all the lists of one show, list after list: a frame then reads them in one sweep.
using key_store = std::vector<key>;

class key_list {
 public:
  enum class phase : std::uint8_t { created, begun, ended };

  key_list() = default;
  key_list(handle own_id, key_store& store) : id(own_id), store_(&store) {}

  void begin(std::span<const battle::obj_param> names) {
    state = phase::begun;
    for (const battle::obj_param name : names) names_[width_++] = name;
  }

  // A key that is earlier than its predecessor acts at its predecessor's time.
  void add(double time, battle::interp_flag flag, std::span<const double> values) {
    if (first_ + count_ != store_->size()) move_to_end_of_store();
    plays_for_ = std::max(plays_for_, time);
    key& added = store_->emplace_back();
    added.time = plays_for_;
    added.glides = flag == battle::interp_flag::glide;
    for (std::size_t i = 0; i < width_; ++i) added.values[i] = values[i];
    ++count_;
  }

  // A list of no length has nothing to repeat.
  void set_loop(bool loop) {
    if (empty()) return;
    plays_for_ = keys().back().time;
    if (loop && plays_for_ > 0) plays_for_ = never;
  }

  std::span<const battle::obj_param> names() const { return {names_.data(), width_}; }
  bool is_in(const key_store& store) const { return store_ == &store; }
  bool empty() const { return count_ == 0; }
  bool loops() const { return plays_for_ == never; }
  double plays_for() const { return plays_for_; }

  // Where a moment falls in the list: in which lap, counted from 0, and after which key, at what time of its
  // lap. Later moments never fall at an earlier lap or key, and within one key the values move one way only.
  // A lap after the first starts by holding the values of the first key's time until that time comes round:
  // those moments are `held` at it.
  struct place {
    double lap = 0;
    std::size_t key = 0;
    double time = 0;
    bool held = false;
  };
  // `time` counts from the bind point. None before the first key, where the list changes nothing.
  std::optional<place> locate(double time) const {
    const std::span<const key> all = keys();
    if (time < all.front().time) return std::nullopt;
    const lap_time in = fold_into_lap(time);
    const key* const from = last_key_at(all, in.time);
    return place{in.lap, static_cast<std::size_t>(from - all.data()), in.time, in.held};
  }

  // Writes the list's values for `time`, counted from the bind point. Until its first key it changes nothing.
  // It follows the same rule as `locate` but builds no place, and it is always inlined: a frame samples every
  // list that plays, and a place and a call for each made a frame of a large show about a tenth dearer.
  [[gnu::always_inline]] void sample(double time, param_values& params) const {
    const std::span<const key> all = keys();
    if (time < all.front().time) return;
    time = fold_into_lap(time).time;
    const key* const from = last_key_at(all, time);
    if (from == &all.back() || !from[1].glides) return write(*from, params);

    const key& to = from[1];
    const double share = (time - from->time) / (to.time - from->time);
    for (std::size_t i = 0; i < width_; ++i) {
      params[names_[i]] = from->values[i] + share * (to.values[i] - from->values[i]);
    }
  }

  // The least and the largest value that a name takes from one key until the next, or after the last. Where
  // a list names it twice, the later column is the one that it writes.
  std::pair<double, double> range_after(std::size_t index, battle::obj_param name) const {
    std::size_t column = 0;
    for (std::size_t i = 0; i < width_; ++i) {
      if (names_[i] == name) column = i;
    }
    const double start = keys()[index].values[column];
    const bool glides = index + 1 < count_ && keys()[index + 1].glides;
    const double finish = glides ? keys()[index + 1].values[column] : start;
    return std::minmax(start, finish);
  }
  std::size_t key_count() const { return count_; }
  double key_time(std::size_t index) const { return keys()[index].time; }

  void write_last_values(param_values& params) const { write(keys().back(), params); }

  handle id = 0;
  phase state = phase::created;

 private:
  std::span<const key> keys() const { return {store_->data() + first_, count_}; }

  // The lap of a moment at or after the first key, and its time within that lap, as `place` has them.
  struct lap_time {
    double lap = 0;
    double time = 0;
    bool held = false;
  };
  lap_time fold_into_lap(double time) const {
    const std::span<const key> all = keys();
    // Asked this way round, a time that is not a number stays in the first lap.
    if (!(time >= all.back().time && loops())) return {0, time, false};
    const double lap = std::floor(time / all.back().time);
    time -= all.back().time * lap;
    const bool held = time < all.front().time;
    return {lap, held ? all.front().time : time, held};
  }

  // The last key of `all` at or before a time within a lap. Key times never fall, so a long list is searched
  // by halves; most lists have two keys, and a step is quicker for them.
  static const key* last_key_at(std::span<const key> all, double time) {
    const key* from = &all.front();
    const key* const last = &all.back();
    if (all.size() > 8) {
      from = std::upper_bound(from + 1, last + 1, time,
                              [](double moment, const key& each) { return moment < each.time; }) -
             1;
    }
    while (from != last && from[1].time <= time) ++from;
    return from;
  }

  // There is something to move only where a script fills two lists by turns.
  void move_to_end_of_store() {
    const auto end = static_cast<std::uint32_t>(store_->size());
    for (std::uint32_t i = 0; i < count_; ++i) store_->push_back((*store_)[first_ + i]);
    first_ = end;
  }

  void write(const key& source, param_values& params) const {
    for (std::size_t i = 0; i < width_; ++i) params[names_[i]] = source.values[i];
  }

  std::uint8_t width_ = 0;
  std::array<battle::obj_param, battle::max_keyed_params> names_{};
  double plays_for_ = 0;
  key_store* store_ = nullptr;
  std::uint32_t first_ = 0;
  std::uint32_t count_ = 0;
};

}  // namespace stage
