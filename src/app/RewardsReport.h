#pragma once

namespace henstorm {

class World;
struct RewardsSummary;

/// Fills the summary's "rewards" at the end of a run: the coins the wheel and the gifts paid, the daily
/// reward on screen (if any) and the world clock's state.
void FillRewards(World& world, RewardsSummary& rewards);

}  // namespace henstorm
