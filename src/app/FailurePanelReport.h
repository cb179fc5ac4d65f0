#pragma once

namespace henstorm {

class World;
struct RunSummary;

/// Fills the summary's "failurePanel" at the end of a run when a play scene's failure panel is open:
/// the revives used in the scene and what its revive button offers.
void FillFailurePanel(World& world, RunSummary& summary);

}  // namespace henstorm
