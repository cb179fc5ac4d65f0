#pragma once

#include <string>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/sdk/DeferredCalls.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/GameServicesRecords.h"
#include "platform/sdk/GameServicesScreen.h"
#include "platform/sdk/SandboxGameServicesSettings.h"

namespace henstorm {

class World;

/// The game services played from the sandbox file: sign-in succeeds or fails as it says, the local
/// player's scores and achievements are kept in the data folder, and the leaderboard and achievement
/// screens are drawn over the game (`GameServicesScreen`). Reports to a board or achievement the
/// sandbox does not list fail, as an unknown id does on the real platform.
class SandboxGameServices : public GameServices {
public:
    /// `recordsPath` empty keeps the records in memory; the screens are built in `world`.
    SandboxGameServices(SandboxGameServicesSettings settings, std::string recordsPath, World& world);

    void Activate(bool debugLog) override;
    bool IsActive() const override { return active_; }
    void Authenticate(Done done) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void SignOut() override { authenticated_ = false; }
    void ReportScore(long long score, const std::string& board, Done done) override;
    void ReportProgress(const std::string& id, double percent, Done done) override;
    void IncrementAchievement(const std::string& id, int steps, Done done) override;
    void ShowLeaderboardUI(const std::string& board) override;
    void ShowAchievementsUI() override;
    void Advance(double seconds) override { answers_.Advance(seconds); }

    const GameServicesRecords& records() const { return records_; }
    /// The screen showing now, or nullptr.
    GameServicesScreen* screen() const { return screen_.Get(); }
    int signInAttempts() const { return signInAttempts_; }

private:
    /// Answers `done` later with what `apply` returns, or false when nobody is signed in.
    void AnswerSignedIn(Done done, std::function<bool()> apply);
    const SandboxLeaderboard* Board(const std::string& id) const;
    const SandboxAchievement* AchievementListed(const std::string& id) const;
    /// The board's rows, best first, at most `count` of them, with the local player's own row.
    std::vector<GameServicesScreen::Row> Ranking(const SandboxLeaderboard& board, std::size_t count) const;
    void Note(const std::string& line) const;

    SandboxGameServicesSettings settings_;
    std::string recordsPath_;
    World& world_;
    GameServicesRecords records_;
    DeferredCalls answers_;
    ComponentRef<GameServicesScreen> screen_;
    bool active_ = false;
    bool debugLog_ = false;
    bool authenticated_ = false;
    int signInAttempts_ = 0;
};

}  // namespace henstorm
