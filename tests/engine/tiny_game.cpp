// A game that runs every script on its engine.
#include <cstddef>
#include <cstdio>
#include <utility>

std::pair<std::size_t, std::size_t> play_every_script();  // of the engine: the shows begun, and the scripts

int main() {
  const std::pair<std::size_t, std::size_t> shows = play_every_script();
  std::printf("%zu of %zu scripts began their show\n", shows.first, shows.second);
  return shows.first == shows.second ? 0 : 1;
}
