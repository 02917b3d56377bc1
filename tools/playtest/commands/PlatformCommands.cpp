/*
 * Script commands that act on the device around the game: three set how the next video ad, the
 * network or the disk behaves, and three wait for something the game has handed to the device. The
 * setters pick a value from a small table of words, and a word outside it ends in a failure that
 * quotes the command's usage. The waiters share awaitRecord(), which removes what it has matched,
 * so a later wait looks only at what is left.
 */
#include "playtest/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace vesper {
namespace {

template <class T>
T choose(const ScriptLine& line, const std::map<std::string, T>& choices) {
    const auto found = choices.find(line.word(0).text);
    if (found == choices.end()) throw PlaytestFailure(fmt::format("write: {}", commandOf(line).usage));
    return found->second;
}

void video(Driver& driver, const ScriptLine& line) {
    using enum AdResult;
    driver.game().platform().placementAds().nextResult =
        choose<AdResult>(line, {{"watched", Finished}, {"skipped", Skipped}, {"fails", Failed}});
}

void network(Driver& driver, const ScriptLine& line) {
    driver.game().platform().device().networkReachable = choose<bool>(line, {{"on", true}, {"off", false}});
}

void disk(Driver& driver, const ScriptLine& line) {
    TestFiles& files = driver.game().platform().files();
    // Recovering first gives both words the same starting point: "free" needs no more, and "full"
    // then fills the disk.
    files.recover();
    if (choose<bool>(line, {{"full", true}, {"free", false}})) files.fillDisk();
}

/// Waits for a record whose `field` contains the line's text, and uses it up with those before it.
template <class Record, class Field>
void awaitRecord(Driver& driver, const ScriptLine& line, std::vector<Record>& records, Field field) {
    // An empty text is found in every record, so it takes the first one there is.
    const std::string wanted = line.textFrom(0);
    const auto find = [&] {
        return std::ranges::find_if(
            records, [&](const std::string& text) { return text.find(wanted) != text.npos; }, field);
    };
    const auto explain = [&] {
        std::string seen;
        for (const Record& record : records) seen += fmt::format(" {:?}", std::invoke(field, record));
        return seen.empty() ? "there was none" : "there was only" + seen;
    };
    driver.waitUntil([&] { return find() != records.end(); }, explain);
    // The records before the match go too: with A, B and C, waiting for B leaves only C, and a
    // later wait for A needs a new A.
    records.erase(records.begin(), find() + 1);
}

void awaitToast(Driver& driver, const ScriptLine& line) {
    awaitRecord(driver, line, driver.game().platform().device().toasts, &TestDevice::Toast::text);
}

void awaitLink(Driver& driver, const ScriptLine& line) {
    awaitRecord(driver, line, driver.game().platform().device().openedUrls, std::identity());
}

void awaitShare(Driver& driver, const ScriptLine& line) {
    awaitRecord(driver, line, driver.game().platform().device().shares, &TestDevice::Share::imagePath);
}

}  // namespace

Commands platformCommands() {
    return {
        {"video watched|skipped|fails", video},
        {"network on|off", network, Command::Timing::Lasting},
        {"disk full|free", disk, Command::Timing::Lasting},
        {"await-toast [TEXT...]", awaitToast},
        {"await-link [TEXT...]", awaitLink},
        {"await-share [PATH...]", awaitShare},
    };
}

}  // namespace vesper
