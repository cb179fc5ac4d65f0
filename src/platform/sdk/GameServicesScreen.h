#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

class Button;
class World;

/// The game services' own screen on the desktop (a leaderboard, the achievements): a title, a list of
/// rows and a close button over everything, kept across scene loads. The button, the back key or the
/// confirm key closes it; the game hears no keys while it shows. Lives on the root of the objects it
/// builds. Main thread.
class GameServicesScreen : public Behaviour {
public:
    struct Row {
        std::string left;
        std::string right;
        /// The local player's own row stands out.
        bool highlighted = false;
    };

    /// Above the game, below the toast.
    static constexpr int kSortingOrder = 29000;
    /// Rows beyond this are not shown.
    static constexpr std::size_t kMaxRows = 15;

    /// Builds a new screen in `world`, closing the one `held` refers to, and makes `held` refer to it.
    static GameServicesScreen& Show(World& world, ComponentRef<GameServicesScreen>& held, std::string title,
                                    std::vector<Row> rows);
    /// Takes the screen away (at the end of the frame).
    void Close();

    const std::string& title() const { return title_; }
    const std::vector<Row>& rows() const { return rows_; }
    Button* closeButton() const;

    /// The back key closes the screen.
    void Update() override;

private:
    void Build(World& world);

    std::string title_;
    std::vector<Row> rows_;
    ComponentRef<Button> close_;
};

}  // namespace henstorm
