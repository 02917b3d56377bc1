/*
 * Opens the status, party and union dialogs on a prepared player and compares their texts, marks
 * and lists with tables of cases. A test sets up the player first, through join() or the level,
 * then calls open(), which remembers the dialog for part(), text(), shown() and close(). Where
 * cells are to be tapped, awaitOpened() comes in between. The party tests check both what the
 * editor shows and what is left in the player data.
 */
#include "data/runtime/DataManager.h"
#include "menus/party/PartyEditorDialog.h"
#include "menus/party/PartyEditorScrollView.h"
#include "menus/party/UnionListDialog.h"
#include "menus/status/MagicStatusDialog.h"
#include "menus/status/MedalListScrollView.h"
#include "menus/status/MyStatusDialog.h"
#include "support/TitleTest.h"
#include "ui/text/TextCustom.h"

namespace vesper {
namespace {

using enum MagicType;
using Types = std::vector<MagicType>;
// Stands for an empty place, both in the party's slots and in the reserve.
constexpr MagicType vacant = Invalid;

class StatusMenusTest : public TitleTest {
protected:
    template <class Dialog>
    Ref<Dialog> open(R::Dialog key) {
        // Only the latest dialog is remembered, so the helpers below lose sight of an earlier one
        // as soon as another is opened through here.
        const Ref<Dialog> dialog = root().createDialog<Dialog>(key);
        _dialog = dialog;
        return dialog;
    }
    void close() {
        _dialog->close(true);
        // The reference turns false once the dialog is gone. Waiting for that keeps the dialog of
        // one case from overlapping with that of the next.
        ASSERT_TRUE(stepUntil([this] { return !_dialog; }));
    }
    void awaitOpened() {
        ASSERT_TRUE(stepUntil([this] { return _dialog->opened(); }));
    }

    Object& part(std::string_view name) const { return *_dialog->object().findNearest(name); }
    std::string text(std::string_view name) const { return part(name).get<TextCustom>()->text(); }
    bool isOutlined(std::string_view name) const {
        return part(name).get<TextCustom>()->outlineType() == TextCustom::OUTLINE_TYPE::OUTLINE;
    }
    /// Those of `names` that are shown, each followed by a space.
    std::string shown(std::initializer_list<const char*> names) const {
        std::string found;
        for (const std::string name : names) {
            // The names come out in the order they were asked for, each with its space, so the
            // expected strings have to list them in that order and end in a space.
            if (part(name).activeSelf()) found += name + " ";
        }
        return found;
    }

    static void join(const Types& spirits, const Types& party = {}) {
        // The spirits are replaced, not added to, and their order here is the order that
        // enabledMagicTypes() is later compared with. They are added before the party that refers
        // to them is set.
        playData().magics().clear();
        for (const MagicType type : spirits) playData().magics().add(MagicLocalData(type));
        playData().magics().currentParty().setTypes(party);
    }

private:
    Ref<AbstractDialog> _dialog;
};

TEST_F(StatusMenusTest, ThePlayersStatusMarksWhatIsNewSinceTheLastLevel) {
    const struct {
        uint32_t lastLevel, level;
        const char* marks;
    } cases[] = {
        {6, 6, ""},
        {4, 6, "Banner LevelUp Parameters/New Comment/New "},
        {6, 7, "Banner LevelUp Parameters/New "},
        {98, 99, "Banner LevelMax Parameters/New "},
    };
    // A comment is new between levels 4 and 6, but not from 6 to 7 or from 98 to 99. Reaching 99
    // shows the mark for the highest level in place of the usual one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marks);
        playData().setLevel(c.level);
        open<MyStatusDialog>(R::Dialog::MyStatusDialog)->setup(c.lastLevel);
        EXPECT_EQ(shown({"Banner", "LevelUp", "LevelMax", "Parameters/New", "Comment/New"}), c.marks);
        EXPECT_EQ(text("Hp/Value"), std::to_string(playData().maxHp()));
        EXPECT_EQ(isOutlined("Hp/Value"), c.lastLevel < c.level);
        // Compares the values and not the levels, since a level gained need not raise the defence.
        EXPECT_EQ(isOutlined("Defence/Value"), playData().defence() > playData().playerSpec().calcDefence(c.lastLevel));
        // The no-break space belongs to the check: without it, any number ending in 0, such as
        // 120, would pass as nothing left to gain.
        EXPECT_EQ(text("NextLevel").ends_with("\u00a00"), c.level == 99);
        EXPECT_EQ(part("Medals/List").get<MedalListScrollView>()->dataList(), playData().medals());
        close();
    }
}

TEST_F(StatusMenusTest, ASpiritsStatusHasTheRowsOfItsMagicAndMarksWhatIsNew) {
    join({Fire, Heal, Poison, Time});
    const struct {
        MagicType type;
        uint32_t lastLevel, level;
        const char* rows;
        const char* marks;
    } cases[] = {
        {Fire, 9, 10, "Attack Accuracy Luck", "Banner Parameters/New Likes/New Dislikes/New Comment/New "},
        {Heal, 14, 20, "Healing Accuracy Luck", "Banner Parameters/New "},
        {Poison, 22, 22, "Attack Accuracy Duration", ""},
        {Time, 20, 10, "Duration Accuracy ", "Parameters/New "},
    };
    // The Time case goes down from 20 to 10: the parameters are marked because they differ, but
    // the banner appears only for a rise. Time also has just two parameters, so its third name is
    // empty, its rows end in a space and the third separator is hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        playData().getMagic(c.type)->setLikabilityLevel(c.level);
        open<MagicStatusDialog>(R::Dialog::MagicStatusDialog)->setup(c.type, c.lastLevel);
        EXPECT_EQ(text("Parameter1/Name") + " " + text("Parameter2/Name") + " " + text("Parameter3/Name"), c.rows);
        EXPECT_EQ(part("Parameter3/Separator").activeSelf(), c.type != Time);
        EXPECT_EQ(shown({"Banner", "Parameters/New", "Likes/New", "Dislikes/New", "Comment/New"}), c.marks);
        EXPECT_EQ(isOutlined("Parameter1/Value"), c.lastLevel != c.level);
        EXPECT_EQ(text("Likes/Third"), "???");
        close();
    }
}

TEST_F(StatusMenusTest, ASpiritWithoutAProfileOrThatHasNotJoinedShowsEmptyTexts) {
    join({Fire});
    // Clears the profile in the shared table itself, so Fire has joined but has nothing to tell,
    // while Water has a profile but has not joined.
    const_cast<MagicProfileData&>(dataManager().magics().at(Fire).profile()).clear();
    for (const MagicType type : {Fire, Water}) {
        const auto dialog = open<MagicStatusDialog>(R::Dialog::MagicStatusDialog);
        if (type == Fire) {
            // Nothing of an earlier spirit may show through.
            for (const char* name : {"Comment/Text", "Likes/First", "Dislikes/Third"})
                part(name).get<TextCustom>()->setText("stale");
        }
        dialog->setup(type);
        EXPECT_EQ(text("Comment/Text") + text("Likes/First") + text("Dislikes/Third"), "");
        // The name depends on having joined and not on the profile, so only Water's is empty. The
        // text about the magic is there for both.
        EXPECT_EQ(text("SpiritName").empty(), type == Water);
        EXPECT_NE(text("Magic/Text"), "");
        close();
    }
}

TEST_F(StatusMenusTest, DurationsHaveOneDecimalAtMostAndTheUnitOfTheLanguage) {
    // 9.96 rounds to 10.0 and loses its zero decimal, and a value below one loses the zero before
    // its point.
    const std::pair<float, const char*> cases[] = {{2.5f, "2.5s"}, {3, "3s"}, {0.5f, ".5s"}, {9.96f, "10s"}};
    for (const auto& [seconds, written] : cases) EXPECT_EQ(MagicStatus::formatDuration(seconds), written);
}

TEST_F(StatusMenusTest, TwoTapsInThePartyEditorExchangeTwoPlacesInEitherOrder) {
    // The places are the slots Fire, vacant, Water, vacant, and then the reserve Wind, Light, vacant.
    const Types joined{Fire, Water, Wind, Light};
    // The order changes only when two spirits trade places: 0 and 5 swap Fire with Light in it. A
    // move to a vacant place leaves it alone, even for 4 and 6, where the reserve itself shows
    // Wind behind Light. The reserve closes its gaps and ends in one vacant place, so it shrinks
    // when Wind moves to slot 1 and grows when Fire leaves the party. Tapping one place twice, or
    // two vacant ones, changes nothing.
    const struct {
        size_t first, second;
        Types party, reserve, order;
    } cases[] = {
        {0, 2, {Water, vacant, Fire, vacant}, {Wind, Light, vacant}, {Water, Fire, Wind, Light}},
        {0, 3, {vacant, vacant, Water, Fire}, {Wind, Light, vacant}, joined},
        {0, 5, {Light, vacant, Water, vacant}, {Wind, Fire, vacant}, {Light, Water, Wind, Fire}},
        {0, 6, {vacant, vacant, Water, vacant}, {Wind, Light, Fire, vacant}, joined},
        {4, 1, {Fire, Wind, Water, vacant}, {Light, vacant}, joined},
        {4, 6, {Fire, vacant, Water, vacant}, {Light, Wind, vacant}, joined},
        {4, 5, {Fire, vacant, Water, vacant}, {Light, Wind, vacant}, {Fire, Water, Light, Wind}},
        {1, 6, {Fire, vacant, Water, vacant}, {Wind, Light, vacant}, joined},
        {4, 4, {Fire, vacant, Water, vacant}, {Wind, Light, vacant}, joined},
    };
    for (const auto& c : cases) {
        for (const auto& taps : {std::array{c.first, c.second}, std::array{c.second, c.first}}) {
            SCOPED_TRACE(testing::PrintToString(taps));
            join(joined, {Fire, vacant, Water});
            open<PartyEditorDialog>(R::Dialog::PartyEditorDialog);
            awaitOpened();
            const auto reserve = part("Reserve").get<PartyEditorScrollView>();
            std::vector places = part("Slots").get<PartyEditorScrollView>()->cells();
            // Slots first and reserve after them, so that an index here is the place number used
            // in the cases: 0 to 3 and then 4 to 6.
            places.insert(places.end(), reserve->cells().begin(), reserve->cells().end());

            for (const size_t tap : taps) places.at(tap)->decide();
            EXPECT_EQ(reserve->magicTypes(), c.reserve);
            // An exchange may change the number of reserve cells, so a cell from before the taps
            // may no longer exist.
            for (const auto& cell : places) EXPECT_FALSE(cell && cell->selected());
            close();
            // The party is read after closing, but the reserve had to be read before, as its view
            // goes away with the dialog.
            EXPECT_EQ(playData().magics().currentParty().types(), c.party);
            EXPECT_EQ(playData().magics().enabledMagicTypes(), c.order);
        }
    }
}

TEST_F(StatusMenusTest, TheUnionsBeginWithThatOfThePartyAsEdited) {
    join({Meteor, Fire, Heal, Water, Wind}, {Meteor, Fire, Heal, Wind});
    const auto editor = open<PartyEditorDialog>(R::Dialog::PartyEditorDialog);
    awaitOpened();
    part("Slots").get<PartyEditorScrollView>()->cells().back()->decide();
    // Water is the one spirit outside the party, so it is first in the reserve and takes Wind's
    // place in the last slot. The editor stays open, so the list has to follow the edited party.
    part("Reserve").get<PartyEditorScrollView>()->cells().front()->decide();
    editor->onClickUnion();
    step();

    std::string keys;
    // Searched from the root, because part() would look only inside the editor.
    for (const auto* master : root().object().getInChildren<UnionListScrollView>()->dataList())
        keys += master->key + " ";
    EXPECT_EQ(keys, "unionHearth unionChorus unionPrism unionWind ");
}

}  // namespace
}  // namespace vesper
