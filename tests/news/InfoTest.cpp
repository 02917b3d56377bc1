/*
 * Checks how news documents are read, sorted and stored. A list is staged into summaries, each
 * summary gets its staged detail, and the resulting set replaces the live one through a swap on
 * disk. stage() takes that path for given ids and one version, and describe() turns a set into a
 * short string, so that whole generations can be compared. The longest test interrupts the swap at
 * one file step after another.
 */
#include "GameTypes.h"
#include "news/InfoStore.h"
#include "news/NewsDocuments.h"
#include "news/Validater.h"
#include "support/EngineTest.h"

namespace vesper {
namespace {

class InfoStoreTest : public EngineTest {
protected:
    InfoStoreTest() : EngineTest(registerGameTypes) {}

    /// Stages the items as a fetch would.
    static InfoSet stage(std::initializer_list<const char*> ids, const char* version) {
        std::string list;
        for (const char* id : ids) list += (list.empty() ? "" : ",") + newsItem(id, version);
        InfoSet set{InfoStore::stageList("[" + list + "]").value()};
        for (const auto& summary : set.summaryList)
            set.setDetail(InfoStore::stageDetail(summary, newsItem(summary.id, version)));
        return set;
    }

    // An item reads as id, summary version, then detail version: "a1=1 " is complete, and "a1=none
    // " has no detail.
    static std::string describe(const InfoSet& set) {
        std::string text;
        for (const auto& summary : set.summaryList) {
            const InfoDetailPtr detail = set.getDetail(summary.project, summary.id);
            text += summary.id + summary.version + "=" + (detail ? detail->version : "none") + " ";
        }
        return text;
    }
};

TEST_F(InfoStoreTest, ASummaryIsWantedIgnoredOrDropped) {
    enum Fate { Wanted, Ignored, Dropped };
    // Wanted items are listed and need a detail, Ignored ones are listed without needing one, and
    // Dropped ones do not get into the list. Labels and projects are trimmed first, even of
    // Unicode spaces. A date must exist in the calendar, and an id must not lead to another
    // folder.
    const std::pair<std::string, Fate> cases[] = {
        {R"("title":[{"lang":" EN ","text":"x"}])", Wanted},
        {R"("project":" Vesperlock1111")", Wanted},
        {R"("project":"\u00a0brambleon\u2003")", Wanted},
        {R"("date":"2018/1/2 10:30")", Wanted},
        {R"("targets":["App"])", Ignored},
        {R"("targets":["web"])", Ignored},
        {R"("platforms":["ios"])", Ignored},
        {R"("project":"ledgerkin")", Ignored},
        {R"("hasDetail":false)", Ignored},
        {R"("title":[{"lang":"zh-hant"}])", Dropped},
        {R"("date":"1999-12-31")", Dropped},
        {R"("date":"2018-02-30")", Dropped},
        {R"("date":"soon")", Dropped},
        {R"("id":" ")", Dropped},
        {R"("id":"..")", Dropped},
        {R"("id":"../../save/x")", Dropped},
        {R"("project":"a\\b")", Dropped},
        {R"("id":"list.json\u0000")", Dropped},
        {R"("id":")" + std::string(300, 'x') + "\"", Dropped},
    };
    for (const auto& [overrides, fate] : cases) {
        const auto list = InfoStore::stageList("[" + newsItem("a", "1", overrides) + "]").value().list;
        // The list must be tested first, since a dropped item leaves no element 0.
        EXPECT_EQ(list.empty() ? Dropped : (InfoStore::requireDetail(list[0]) ? Wanted : Ignored), fate) << overrides;
    }
}

TEST_F(InfoStoreTest, AListIsOneArraySortedStablyByDate) {
    for (const char* body : {"", "null", "{}", "[],\"x\":1", "[{"}) EXPECT_FALSE(InfoStore::stageList(body)) << body;
    EXPECT_TRUE(InfoStore::stageList("[]"));

    const std::string body =
        "[" + newsItem("b") + "," + newsItem("a") + "," + newsItem("c", "1", R"("date":"2017-12-31")") + "]";
    // c has the earliest date; b and a share theirs and keep the order of the document.
    EXPECT_EQ(describe({InfoStore::stageList(body).value()}), "c1=none b1=none a1=none ");
}

TEST(Validater, TagsGoAndKeysAreChecked) {
    using namespace Qv::Util::Validater;
    // A tag runs from a < to the next > on the same line. So "< 2 <i>" goes as one tag, while the
    // < and > around a line break stay.
    EXPECT_EQ(removeTag("<b>bold</b> 1 < 2 <i> 3 >\n4 <\n> 5"), "bold 1  3 >\n4 <\n> 5");
    std::string labelled = "label: ÉtÉ";
    unlabelValue(labelled);
    EXPECT_EQ(labelled, "été");
    EXPECT_NO_THROW(validateKey("a_1. b"));
    for (const char* key : {"A", ".a", "a.", "é"}) EXPECT_THROW(validateKey(key), std::invalid_argument) << key;
}

TEST_F(InfoStoreTest, ASwapThatIsKilledOrFailsAtAnyStepLeavesOneWholeGeneration) {
    const std::string before = "a1=1 b1=1 ";
    // b is in both generations with different versions, so a mixture of the two matches neither
    // string.
    const std::string after = "b2=2 c2=2 ";
    TestFiles& files = testPlatform.files();
    for (const bool kills : {true, false}) {
        int step = 0;
        // Each round strikes one step later, until a swap finishes without being struck.
        for (bool struck = true; struck; ++step) {
            ASSERT_TRUE(InfoStore::swap({}, stage({"a", "b"}, "1")));
            const InfoSet current = InfoStore::loadLive();
            const InfoSet next = stage({"b", "c"}, "2");

            kills ? files.killAt(step) : files.failAt(step);
            bool swapped = false;
            try {
                swapped = InfoStore::swap(current, next);
            } catch (const ProcessKilled&) {
                // What is on disk now is what the next start finds.
            }
            // The strike is cleared before the store is read back, and the result says whether it
            // was reached.
            struck = files.recover();
            const std::string live = describe(InfoStore::loadLive());
            // The new generation may be live although the swap was cut short, but the old one may
            // not be live after a reported success.
            EXPECT_TRUE(live == after || (live == before && !swapped)) << "step " << step << ": " << live;
        }
        // The last round is not struck, so this asks for at least ten steps that were.
        EXPECT_GT(step, 10);
    }
}

}  // namespace
}  // namespace vesper
