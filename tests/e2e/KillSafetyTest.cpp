#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e/ChildProcess.h"
#include "meta/GameKeys.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

namespace henstorm::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every run is several times slower under the sanitizers; fewer moments keep that pass inside its time.
#if defined(HENSTORM_SANITIZED)
constexpr int kSoloKills = 24;
constexpr int kFightKills = 10;
#else
constexpr int kSoloKills = 200;
constexpr int kFightKills = 100;
#endif
constexpr int kRunsAtOnce = 2;
constexpr int kStartCoins = 1000;
constexpr int kKilled = 128 + SIGKILL;
// The second run of a fight starts up to this share of a run's time before the first is killed, so it
// sometimes finds the folder still held and sometimes takes it over.
constexpr double kFightLead = 0.25;

// What a data folder holds once its program is gone, read as the next start would read it.
struct StoreState {
    bool readable = false;  // whole, and not moved aside as damaged
    int coins = -1;
    int levelCompleted = -1;
};

bool PassesIntegrityCheck(const std::string& file) {
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            ok = std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return ok;
}

StoreState Inspect(const fs::path& folder) {
    const std::string file = (folder / "settings.db").string();
    StoreState state;
    state.readable = PassesIntegrityCheck(file);
    SettingsStore store;
    state.readable = store.Open(file) && state.readable;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) state.readable = false;
    state.coins = store.GetInt(GameKeys::Coins.key, -1);
    state.levelCompleted = GameKeys::LevelCompleted.Read(store);
    return state;
}

void SeedStore(const fs::path& folder) {
    fs::create_directories(folder);
    SettingsStore store;
    ASSERT_TRUE(store.Open((folder / "settings.db").string()));
    store.SetInt(GameKeys::Coins.key, kStartCoins);
    ASSERT_TRUE(store.Save());
}

std::vector<std::string> LevelRun(const fs::path& folder, const std::string& summary = "") {
    std::vector<std::string> args = {HENSTORM_BINARY, "--headless", "--autoplay", "--scene", "Level1",
                                     "--seed",        "1",          "--seconds",  "300",     "--data-dir",
                                     folder.string()};
    if (!summary.empty()) args.insert(args.end(), {"--summary", summary});
    return args;
}

// How far a killed run got with its payout, which comes in two saves: the victory's run coins, then the
// victory panel's score bonus together with the level's completion.
enum class Stage { BeforePayout, RunCoinsPaid, AllPaid, Lost, Doubled };

// An uninterrupted run of the level: what it pays and when, counted from the start of the process.
struct Reference {
    int runCoins = 0;
    int bonus = 0;
    double processSeconds = 0;
    double payoutSeconds = 0;

    // `taken` adds a whole second run's payout (a fight's second run that took the folder over).
    Stage StageOf(const StoreState& state, bool taken) const {
        const int later = taken ? runCoins + bonus : 0;
        const int balances[] = {kStartCoins, kStartCoins + runCoins, kStartCoins + runCoins + bonus};
        for (int stage = 0; stage < 3; ++stage) {
            const bool completed = stage == 2 || taken;
            if (state.coins == balances[stage] + later && state.levelCompleted == (completed ? 1 : 0))
                return static_cast<Stage>(stage);
        }
        return state.coins > balances[2] + later ? Stage::Doubled : Stage::Lost;
    }
};

// Runs `count` jobs, `kRunsAtOnce` at a time.
void RunJobs(int count, const std::function<void(int)>& job) {
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kRunsAtOnce; ++w)
        workers.emplace_back([&] {
            for (int i = next++; i < count; i = next++) job(i);
        });
    for (std::thread& worker : workers) worker.join();
}

// One uninterrupted run of the level: its summary and how long the process took.
struct ReferenceRun {
    int exitCode = -1;
    std::string errors;
    nlohmann::json summary;
    double seconds = 0;
};

ReferenceRun RunThrough(const TempFolder& root, int n) {
    ReferenceRun out;
    const fs::path folder = root.path() / ("reference-" + std::to_string(n));
    SeedStore(folder);
    const std::string summaryFile = root.File("reference-" + std::to_string(n) + ".json");
    const auto start = Clock::now();
    ChildProcess run(LevelRun(folder, summaryFile));
    out.exitCode = run.Wait(120);
    out.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    out.errors = run.errors();
    std::ifstream in(summaryFile);
    out.summary = nlohmann::json::parse(in, nullptr, false);
    return out;
}

// The victory comes a second of play before the run ends: that share of the loop's wall time, counted
// back from the end of the process, is a first guess of the payout's moment.
double PayoutMoment(const ReferenceRun& run) {
    const double sim = std::max(run.summary.value("simSeconds", 1.0), 1.0);
    const double afterVictory = sim - run.summary.value("time", 0);
    return run.seconds - run.summary.value("wallSeconds", 0.0) * std::clamp(afterVictory / sim, 0.0, 1.0);
}

void MeasureReference(const TempFolder& root, Reference& out) {
    // As many at once as the kills will run, so the times are those the kills meet.
    std::vector<ReferenceRun> runs(kRunsAtOnce);
    RunJobs(kRunsAtOnce, [&](int n) { runs[static_cast<std::size_t>(n)] = RunThrough(root, n); });
    for (const ReferenceRun& run : runs) {
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_EQ(run.summary.value("result", ""), "victory") << run.summary.dump();
        const int runCoins = run.summary.value("coinsRun", 0);
        const int bonus = run.summary.value("coinsStored", 0) - kStartCoins - runCoins;
        ASSERT_GT(runCoins, 0);
        ASSERT_GT(bonus, 0);
        ASSERT_TRUE(out.runCoins == 0 || (out.runCoins == runCoins && out.bonus == bonus))
            << "a seeded run pays the same every time";
        out.runCoins = runCoins;
        out.bonus = bonus;
        out.processSeconds = std::max(out.processSeconds, run.seconds);
        out.payoutSeconds = std::max(out.payoutSeconds, PayoutMoment(run));
    }
}

// The moments of the kills: every other one anywhere in the run, the rest close to the payout. Every kill
// tells whether the payout came before or after its moment, so the guess of the payout's moment lies
// between the latest kill that found none and the earliest that found one; runs slower than the first
// ones stretch the span the others are spread over. Shared by the threads running kills.
class KillMoments {
public:
    explicit KillMoments(const Reference& reference)
        : processSeconds_(reference.processSeconds),
          spread_(std::max(0.002, reference.processSeconds * 0.03)),
          firstGuess_(reference.payoutSeconds) {}

    double Next(int kill) {
        std::lock_guard lock(mutex_);
        const double payout = PayoutGuess();
        if (kill % 2 == 0)
            return std::uniform_real_distribution<double>(
                0, std::max(processSeconds_, payout + spread_))(random_);
        return std::max(0.0,
                        std::uniform_real_distribution<double>(payout - spread_, payout + spread_)(random_));
    }

    double Lead() {
        std::lock_guard lock(mutex_);
        return std::uniform_real_distribution<double>(0, kFightLead * processSeconds_)(random_);
    }

    void Learn(double moment, Stage stage) {
        std::lock_guard lock(mutex_);
        if (stage == Stage::BeforePayout) latestUnpaid_ = std::max(latestUnpaid_, moment);
        if (stage == Stage::RunCoinsPaid || stage == Stage::AllPaid)
            earliestPaid_ = std::min(earliestPaid_, moment);
    }

private:
    double PayoutGuess() const {
        const bool unpaid = latestUnpaid_ >= 0, paid = earliestPaid_ < kNever;
        if (unpaid && paid) return (latestUnpaid_ + earliestPaid_) / 2;
        // Until both sides are known the guess moves a quarter past the side found, so it reaches the
        // payout within a few kills however much slower or faster the runs are than the first ones.
        if (unpaid) return std::max(firstGuess_, latestUnpaid_ * 1.25);
        if (paid) return std::min(firstGuess_, earliestPaid_ * 0.8);
        return firstGuess_;
    }

    static constexpr double kNever = 1e9;
    std::mutex mutex_;
    std::mt19937 random_{20261225};
    double processSeconds_;
    double spread_;
    double firstGuess_;
    double latestUnpaid_ = -1;
    double earliestPaid_ = kNever;
};

// One killed run, or one fight over a folder, as the test found it.
struct Kill {
    double moment = 0;
    int exitCode = 0;
    int secondExitCode = -1;  // the fight's second run: 0 when it took the folder over, 2 when refused
    StoreState state;
    Stage stage = Stage::Lost;
};

void SleepUntil(Clock::time_point start, double seconds) {
    std::this_thread::sleep_until(start + std::chrono::duration<double>(seconds));
}

// Checks every kill and prints the tally; `what` names the kind of kill in messages.
void CheckAndReport(const std::vector<Kill>& kills, const char* what) {
    int corrupt = 0, lost = 0, doubled = 0, refused = 0;
    int stages[3] = {0, 0, 0};
    for (const Kill& kill : kills) {
        EXPECT_TRUE(kill.state.readable) << what << " at " << kill.moment << " s left a damaged store";
        EXPECT_TRUE(kill.stage != Stage::Lost && kill.stage != Stage::Doubled)
            << what << " at " << kill.moment << " s left " << kill.state.coins << " coins and level "
            << kill.state.levelCompleted << " completed (second run's exit code " << kill.secondExitCode
            << ")";
        corrupt += kill.state.readable ? 0 : 1;
        lost += kill.stage == Stage::Lost ? 1 : 0;
        doubled += kill.stage == Stage::Doubled ? 1 : 0;
        refused += kill.secondExitCode == 2 ? 1 : 0;
        if (kill.stage <= Stage::AllPaid) ++stages[static_cast<int>(kill.stage)];
    }
    std::cout << "kill-safety: " << kills.size() << " " << what << ": " << stages[0] << " before the payout, "
              << stages[1] << " between the run's coins and the bonus, " << stages[2] << " after both";
    if (kills.front().secondExitCode >= 0)
        std::cout << "; the second run was refused " << refused << " times and held the folder "
                  << kills.size() - static_cast<std::size_t>(refused) << " times";
    std::cout << "; corrupt stores " << corrupt << ", lost payouts " << lost << ", doubled payouts "
              << doubled << "\n";
    EXPECT_GT(stages[0], 0) << "no kill came before the payout";
    EXPECT_GT(stages[1] + stages[2], 0) << "no kill came after the payout";
}

class KillSafetyTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(MeasureReference(root, reference)); }

    fs::path Folder(int kill) const { return root.path() / ("data-" + std::to_string(kill)); }

    TempFolder root{"henstorm-kill"};
    Reference reference;
};

// SIGKILL at many moments of a won level, around its payout most of all: every store stays readable and
// holds the balance of one of its saves, never a part of a payout, never less, never a payout twice.
TEST_F(KillSafetyTest, ARunKilledAtAnyMomentLeavesTheStoreAsAfterOneOfItsSaves) {
    KillMoments moments(reference);
    std::vector<Kill> kills(kSoloKills);
    RunJobs(kSoloKills, [&](int i) {
        Kill& kill = kills[static_cast<std::size_t>(i)];
        const fs::path folder = Folder(i);
        SeedStore(folder);
        kill.moment = moments.Next(i);
        const auto start = Clock::now();
        ChildProcess run(LevelRun(folder));
        SleepUntil(start, kill.moment);
        run.Signal(SIGKILL);
        kill.exitCode = run.Wait(120);
        kill.state = Inspect(folder);
        kill.stage = reference.StageOf(kill.state, false);
        moments.Learn(kill.moment, kill.stage);
        fs::remove_all(folder);
    });
    for (const Kill& kill : kills)
        EXPECT_TRUE(kill.exitCode == kKilled || kill.exitCode == 0) << kill.exitCode;
    CheckAndReport(kills, "runs killed");
}

// A second run started on the folder just before the first is killed: it is refused while the first holds
// the folder or takes it over and plays the level through, and the store ends with the killed run's
// balance plus, when the second one played, exactly one more payout.
TEST_F(KillSafetyTest, TwoRunsFightingOverAFolderNeverPayTwiceOrLoseCoins) {
    KillMoments moments(reference);
    std::vector<Kill> kills(kFightKills);
    RunJobs(kFightKills, [&](int i) {
        Kill& kill = kills[static_cast<std::size_t>(i)];
        const fs::path folder = Folder(i);
        SeedStore(folder);
        kill.moment = moments.Next(i);
        const auto start = Clock::now();
        ChildProcess first(LevelRun(folder));
        SleepUntil(start, std::max(0.0, kill.moment - moments.Lead()));
        ChildProcess second(LevelRun(folder));
        SleepUntil(start, kill.moment);
        first.Signal(SIGKILL);
        kill.exitCode = first.Wait(120);
        kill.secondExitCode = second.Wait(120);
        kill.state = Inspect(folder);
        kill.stage = reference.StageOf(kill.state, kill.secondExitCode == 0);
        moments.Learn(kill.moment, kill.stage);
        fs::remove_all(folder);
    });
    // Whichever run asks first holds the folder: the one started first may be the one refused.
    for (const Kill& kill : kills) {
        EXPECT_TRUE(kill.exitCode == kKilled || kill.exitCode == 0 || kill.exitCode == 2) << kill.exitCode;
        EXPECT_TRUE(kill.secondExitCode == 0 || kill.secondExitCode == 2) << kill.secondExitCode;
        EXPECT_FALSE(kill.exitCode == 2 && kill.secondExitCode == 2) << "one of the two holds the folder";
        if (kill.exitCode == 2) {
            EXPECT_EQ(kill.stage, Stage::BeforePayout) << "a refused run pays nothing";
        }
    }
    CheckAndReport(kills, "fights");
}

}  // namespace
}  // namespace henstorm::test
