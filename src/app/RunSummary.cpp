/*
 * Turns a run's results into one JSON object and sends it to a file or standard output. The
 * ordered_json keeps members in the order they are set here, and the optional boss, failure panel
 * and unlock entries are left out when they hold no value. WriteSummary builds the whole text
 * before it touches the target.
 */
#include "app/RunSummary.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/files/OutputFile.h"

namespace henstorm {

std::string RunSummary::ToJson() const {
    nlohmann::ordered_json j;
    j["scene"] = scene;
    j["result"] = result;
    j["score"] = score;
    j["time"] = time;
    j["wave"] = wave;
    j["maxwave"] = maxwave;
    j["power"] = power;
    j["coinsRun"] = coinsRun;
    j["coinsStored"] = coinsStored;
    j["saved"] = saved;
    if (boss) j["boss"] = {{"start", boss->start}, {"end", boss->end}};
    if (failurePanel)
        j["failurePanel"] = {{"revives", failurePanel->revives}, {"reviveButton", failurePanel->reviveButton}};
    j["levelCompleted"] = levelCompleted;
    j["highScore"] = highScore;
    j["timeScale"] = timeScale;
    j["frames"] = frames;
    j["simSeconds"] = simSeconds;
    j["wallSeconds"] = wallSeconds;
    j["speedFactor"] = speedFactor();
    // Set first, so that a run without scenes writes an empty array.
    j["scenes"] = nlohmann::ordered_json::array();
    for (const SceneVisit& visit : scenes) j["scenes"].push_back({{"name", visit.name}, {"at", visit.at}});
    j["framework"] = {{"consent", framework.consent},
                      {"canRequestAds", framework.canRequestAds},
                      {"configOk", framework.configOk},
                      {"configSource", framework.configSource},
                      {"targetFrameRate", framework.targetFrameRate},
                      {"isDebug", framework.isDebug},
                      {"country", framework.country},
                      {"countryCode", framework.countryCode}};
    nlohmann::ordered_json r = {{"wheelCoins", rewards.wheelCoins},
                                {"dailyRewardCoins", rewards.dailyRewardCoins},
                                {"dailyEventCoins", rewards.dailyEventCoins}};
    // Tests for a value, not for zero: a claimable gift has 0 seconds and is still written, with
    // an empty unlock time.
    if (rewards.dailyRewardUnlockSeconds) {
        r["dailyRewardUnlockSeconds"] = *rewards.dailyRewardUnlockSeconds;
        r["dailyRewardUnlockAt"] = rewards.dailyRewardUnlockAt;
    }
    r["worldClock"] = rewards.worldClock;
    r["worldClockNow"] = rewards.worldClockNow;
    r["worldClockCycles"] = rewards.worldClockCycles;
    j["rewards"] = r;
    j["purchases"] = {{"credited", purchases.credited}, {"pending", purchases.pending}};
    j["ads"] = {{"removeAds", ads.removeAds}};
    // Slots sit beside "removeAds" under their own names, so a repeated name would overwrite the
    // earlier slot.
    for (const AdsSummary::Slot& slot : ads.slots)
        j["ads"][slot.name] = {{"loadsAsked", slot.loadsAsked},
                               {"loadsFilled", slot.loadsFilled},
                               {"shows", slot.shows},
                               {"rewards", slot.rewards}};
    // Invalid UTF-8 in a string is replaced by U+FFFD; the default handler would throw and lose
    // the summary.
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool WriteSummary(const RunSummary& summary, const std::string& target, std::string& error) {
    std::string text = summary.ToJson() + "\n";
    if (target != "-") return OutputFile::Write(target, text, error);
    // The flush forces the write out now, so the check below sees a failure such as a full disk.
    std::cout << text << std::flush;
    if (std::cout) return true;
    error = "cannot write the summary to standard output";
    return false;
}

}  // namespace henstorm
