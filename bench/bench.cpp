// The heaviest show, skill 007 with its 315 objects and 367 key lists, on a stage that has played it before.
// Tracing is off and the fault checks are on. "allocations" counts all those made while the time was running.
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "stage/host.h"

namespace {

constexpr double frame_time = 16.67;
constexpr double busiest_from = 1000;
constexpr int busiest_frames = 24;  // up to 1400 ms

const battle::script& volley() { return *battle::find_skill(7); }

// Times `work`, and runs `prepare` untimed before each `batch` runs of it. A few rounds warm the stage first.
template <class Prepare, class Work>
void measure(benchmark::State& state, int batch, Prepare prepare, Work work) {
  for (int round = 0; round < 8; ++round) {
    prepare();
    for (int i = 0; i < batch; ++i) work();
  }

  std::size_t allocations = 0;
  while (state.KeepRunningBatch(batch)) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    const std::size_t before = allocations_so_far();
    for (int i = 0; i < batch; ++i) work();
    allocations += allocations_so_far() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}

// One step of the clock and the whole draw list.
void frames(benchmark::State& state, int volleys) {
  stage::host host;
  const stage::duel heroes = host.set_scene(0.8, 1);
  const auto start_anew = [&] {
    host.play_out();
    for (int i = 0; i < volleys; ++i) host.cast(volley(), heroes);
    host.step(busiest_from);
    host.draw();
  };
  measure(state, busiest_frames, start_anew, [&] {
    host.step(frame_time);
    benchmark::DoNotOptimize(host.draw().data());
  });
}

void frame_volley(benchmark::State& state) { frames(state, 1); }
void frame_volley_x100(benchmark::State& state) { frames(state, 100); }

void launch_volley(benchmark::State& state) {
  stage::host host;
  const stage::duel heroes = host.set_scene(0.8, 1);
  measure(
      state, 1, [&] { host.play_out(); },
      [&] {
        host.launch(volley(), heroes, {160, 600}, {480, 560}, 0.8);
      });
}

BENCHMARK(frame_volley)->Unit(benchmark::kMicrosecond);
BENCHMARK(launch_volley)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_volley_x100)->Unit(benchmark::kMicrosecond);

}  // namespace
