// How a player plays each game's features and bonus games, reduced to the mathematics calls the
// game's screens make (picks chosen at random where the choice does not change the odds).
#pragma once

#include <cstdint>

#include "math/BaseMath.h"

namespace sim {

// Plays whatever features and bonus game the last spin of game `game_id` started, through to the
// end of each. Bonus games collect their total (line win included) into the credit themselves;
// features that leave a win in FWin (nothing else to do) return with it, for the caller's take or
// risk. Returns true when a bonus game or a feature ran. math is game game_id's mathematics, as
// games::CreateMath makes it; an id outside the registry raises std::out_of_range (when a
// feature flag is set).
inline bool PlayFeatures(TBaseMath& math, int game_id);

// The result flags some game plays a feature on: a spin that sets none of them starts nothing,
// which most spins are, and PlayFeatures sees that without a call.
inline constexpr uint8_t feature_flags =
    1u << rfBonus | 1u << rfFeatureB | 1u << rfTwoBonus | 1u << rfFeatureC;
// PlayFeatures after a spin that set one of the feature flags.
bool PlayStartedFeatures(TBaseMath& math, int game_id);
inline bool PlayFeatures(TBaseMath& math, int game_id) {
    return (math.FFlags & feature_flags) != 0 && PlayStartedFeatures(math, game_id);
}

}  // namespace sim
