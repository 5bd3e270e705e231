/*
 * Tests the options dialog's frequency list and the parsing of several frequencies typed at once.
 * The fixture writes an INI file, opens the dialog model from it, and adds text through the
 * new-frequency box. After Apply or OK it reads the stored keys back, while fake boxes record
 * messages. The list stays sorted. No-fly marks are saved as 1-based positions in NOFLY_FREQ, and
 * shared marks as texts in SHARED_FREQ, so a mark must follow its entry when an addition shifts
 * it.
 */
#include "OptionsFixture.h"
#include "options/FrequencyListText.h"
#include "options/OptionsDialogTexts.h"

namespace rostrix::testing {
namespace {

using FrequencyListTest = OptionsFixture;

// Two entries, with the second one (C03) marked by its position, 2.
const QByteArray twoWithSecondMarked = "[freq_list]\r\nentries=2\r\n1=A01\r\n2=C03\r\n"
                                       "[NOFLY_FREQ]\r\n1=2\r\nentries=1\r\n";

TEST_F(FrequencyListTest, AnAddedFrequencyTakesItsSortedPlaceAndMarksStayWithTheirEntries) {
    writeIni(twoWithSecondMarked);
    open();
    ASSERT_EQ(listTexts(), (QStringList{QStringLiteral("A01"), QStringLiteral("C03")}));
    ASSERT_EQ(marks(), QList<int>{2});

    // B02 sorts between A01 and C03, so C03's mark moves from position 2 to position 3.
    add(QStringLiteral("B02"));
    EXPECT_EQ(listTexts(),
              (QStringList{QStringLiteral("A01"), QStringLiteral("B02"), QStringLiteral("C03")}));
    EXPECT_EQ(marks(), QList<int>{3});

    model->okClicked();
    EXPECT_TRUE(model->isClosed());
    // OK writes the list in its sorted order, together with the shifted mark.
    EXPECT_EQ(stored("freq_list", "entries"), QStringLiteral("3"));
    EXPECT_EQ(stored("freq_list", "2"), QStringLiteral("B02"));
    EXPECT_EQ(stored("NOFLY_FREQ", "1"), QStringLiteral("3"));
    EXPECT_EQ(stored("NOFLY_FREQ", "entries"), QStringLiteral("1"));
}

TEST_F(FrequencyListTest, OnlyThreeCharactersAfterTrimmingBlanksAreAccepted) {
    struct Case {
        const char16_t* typed;
        const char16_t* added; // nullptr: refused with the length message
    };
    // Length is taken after trimming blanks at both ends: " A05 " becomes A05 and is added, while
    // " A5 " drops to two characters and is refused. An inner space, as in "A 5", stays.
    const Case cases[] = {
        {u" A5 ", nullptr},
        {u" A05 ", u"A05"},
        {u"A 5", u"A 5"},
        {u"CH77", nullptr},
        {u"", nullptr},
        {u"   ", nullptr},
        {u"\u00e912", u"\u00e912"},         // three characters, one of them outside ASCII
        {u"\U0001F6E9AB", u"\U0001F6E9AB"}, // a character beyond 16 bits counts once
        {u"\tA5", u"\tA5"},                 // only blanks are trimmed
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        open();
        boxes.requests.clear();
        add(typed);
        // The box keeps the typed text whether it was added or refused, blanks included.
        EXPECT_EQ(state().txtNewFreq, typed); // the box keeps its text
        if (c.added == nullptr) {
            EXPECT_TRUE(listTexts().isEmpty());
            ASSERT_EQ(boxes.requests.size(), 1);
            const MessageRequest& box = boxes.requests.first();
            EXPECT_EQ(box.text,
                      QStringLiteral("Frequencies must be 3 charactors in length.  EX: CH77, L00, "
                                     "010, etc  Spaces are not permitted."));
            EXPECT_EQ(box.title, QStringLiteral("Rostrix V2"));
            EXPECT_EQ(box.icon, MessageIcon::None);
            EXPECT_EQ(box.buttons, MessageButtons::Ok);
        } else {
            EXPECT_EQ(listTexts(), QStringList{QString::fromUtf16(c.added)});
            EXPECT_TRUE(boxes.requests.isEmpty());
        }
    }
}

TEST_F(FrequencyListTest, TheSameFrequencyCanBeAddedTwiceAndBothAreSaved) {
    open();
    add(QStringLiteral("B02"));
    add(QStringLiteral("A01"));
    add(QStringLiteral("B02"));
    // The index is 0-based: 1 is the first B02 of A01, B02, B02. Once a01 sorts in at index 1,
    // that B02 sits at index 2, stored as position 3.
    model->setFrequencyMarked(1, true); // the first B02
    add(QStringLiteral("a01"));         // sorts with A01 whatever the case
    EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("A01"), QStringLiteral("a01"),
                                        QStringLiteral("B02"), QStringLiteral("B02")}));
    EXPECT_EQ(marks(), QList<int>{3});
    // Apply saves but leaves the dialog open, unlike OK.
    model->applyClicked();
    EXPECT_FALSE(model->isClosed());
    EXPECT_EQ(stored("freq_list", "entries"), QStringLiteral("4"));
    EXPECT_EQ(stored("freq_list", "3"), QStringLiteral("B02"));
    EXPECT_EQ(stored("freq_list", "4"), QStringLiteral("B02"));
}

TEST_F(FrequencyListTest, MarkingFirstAndThirdOfFiveWritesTheirPositionsThenTheCount) {
    writeIni("[freq_list]\r\nentries=5\r\n1=E05\r\n2=D04\r\n3=C03\r\n4=B02\r\n5=A01\r\n");
    open();
    ASSERT_EQ(listTexts(),
              (QStringList{QStringLiteral("A01"), QStringLiteral("B02"), QStringLiteral("C03"),
                           QStringLiteral("D04"), QStringLiteral("E05")}));
    // Clicks toggle marks. Indexes 2 and 0 stay marked, and 4 ends unmarked, so positions 3 and 1
    // remain.
    model->frequencyClicked(2);
    model->frequencyClicked(4);
    model->frequencyClicked(0);
    model->frequencyClicked(4); // a second click unmarks
    model->okClicked();

    const QString text = QString::fromUtf8(iniBytes());
    // Positions are written in ascending order whatever the click order, with the count after
    // them.
    EXPECT_TRUE(text.contains(QStringLiteral("[NOFLY_FREQ]\r\n1=1\r\n2=3\r\nentries=2\r\n")))
        << text.toStdString();
    // Saved in the list's order, so the stored positions point at the marked entries.
    EXPECT_TRUE(text.contains(QStringLiteral(
        "[freq_list]\r\nentries=5\r\n1=A01\r\n2=B02\r\n3=C03\r\n4=D04\r\n5=E05\r\n")))
        << text.toStdString();
}

TEST_F(FrequencyListTest, ReopeningAfterSavingShowsTheSameListAndMarks) {
    open();
    for (const char* frequency : {"L00", "010", "CH7", "A01", "Z99"})
        add(QString::fromLatin1(frequency));
    model->frequencyClicked(1);
    model->frequencyClicked(3);
    // The whole list with its marks is compared, not only the texts.
    const NoFlyFrequencyList before = state().lstOptionNoFlyFreq;
    model->okClicked();

    open();
    EXPECT_EQ(state().lstOptionNoFlyFreq, before);
}

TEST_F(FrequencyListTest, ShrinkingTheMarksLeavesOldKeysThatTheCountNoLongerReaches) {
    writeIni("[freq_list]\r\nentries=3\r\n1=A01\r\n2=B02\r\n3=C03\r\n"
             "[NOFLY_FREQ]\r\n1=1\r\n2=2\r\n3=3\r\nentries=3\r\n");
    open();
    // Unmarking A01 and B02 leaves only C03: entries becomes 1 and key 1 holds 3. Reopening reads
    // only as far as the count reaches.
    model->setFrequencyMarked(0, false);
    model->setFrequencyMarked(1, false);
    model->okClicked();
    EXPECT_EQ(stored("NOFLY_FREQ", "entries"), QStringLiteral("1"));
    EXPECT_EQ(stored("NOFLY_FREQ", "1"), QStringLiteral("3"));
    EXPECT_EQ(stored("NOFLY_FREQ", "3"), QStringLiteral("3")); // never removed
    open();
    EXPECT_EQ(marks(), QList<int>{3});
}

TEST_F(FrequencyListTest, AFullListRefusesAnotherFrequency) {
    open();
    model->setNewFrequencyText(QStringLiteral("A01"));
    // The same text is accepted again and again, so these clicks fill the list exactly to its
    // limit.
    for (int i = 0; i < OptionsDialogModel::MaxFrequencies; ++i)
        model->addClicked();
    ASSERT_TRUE(boxes.requests.isEmpty());
    model->addClicked();
    EXPECT_EQ(state().lstOptionNoFlyFreq.size(), OptionsDialogModel::MaxFrequencies);
    ASSERT_EQ(boxes.requests.size(), 1);
    // The refusal message names the limit, 32767.
    EXPECT_TRUE(boxes.requests.first().text.contains(QStringLiteral("32767")));
}

} // namespace
} // namespace rostrix::testing

namespace rostrix::testing {
namespace {

using SharedFrequencyListTest = OptionsFixture;

TEST_F(SharedFrequencyListTest, SharedMarksLoadAndSaveAsFrequencyTexts) {
    // 2.4 is shared (stored in another case), Z99 is shared but not listed.
    writeIni("[freq_list]\r\nentries=3\r\n1=A01\r\n2=2.4\r\n3=C03\r\n"
             "[SHARED_FREQ]\r\nentries=2\r\n1=z99\r\n2=2.4\r\n");
    open();
    ASSERT_EQ(listTexts(),
              (QStringList{QStringLiteral("2.4"), QStringLiteral("A01"), QStringLiteral("C03")}));
    EXPECT_EQ(model->state().lstOptionNoFlyFreq.sharedTexts(), QStringList{QStringLiteral("2.4")});
    // A shared text with no list entry is kept aside, so saving still writes it.
    EXPECT_EQ(model->state().sharedNotListed, QStringList{QStringLiteral("z99")});

    // Index 2 is C03 in 2.4, A01, C03.
    model->setFrequencyShared(2, true);
    add(QStringLiteral("B02")); // marks move with their entries
    EXPECT_EQ(model->state().lstOptionNoFlyFreq.sharedTexts(),
              (QStringList{QStringLiteral("2.4"), QStringLiteral("C03")}));
    model->applyClicked();
    // Listed shared texts are written in list order, then the unlisted z99, giving three entries.
    EXPECT_EQ(stored("SHARED_FREQ", "entries"), QStringLiteral("3"));
    EXPECT_EQ(stored("SHARED_FREQ", "1"), QStringLiteral("2.4"));
    EXPECT_EQ(stored("SHARED_FREQ", "2"), QStringLiteral("C03"));
    EXPECT_EQ(stored("SHARED_FREQ", "3"), QStringLiteral("z99"));
    // No-fly marks are untouched by shared marks.
    EXPECT_TRUE(marks().isEmpty());

    // Index 0 is still 2.4 after B02 was added. Unsharing it leaves C03 and z99, with C03 first.
    model->setFrequencyShared(0, false);
    model->okClicked();
    EXPECT_EQ(stored("SHARED_FREQ", "entries"), QStringLiteral("2"));
    EXPECT_EQ(stored("SHARED_FREQ", "1"), QStringLiteral("C03"));
}


// Lists typed or pasted at once: separators, ranges spelled out with their
// width kept, and items that are neither a frequency nor a range named.
TEST(FrequencyListTextTest, ListsAndRangesAreSpelledOutAndBadItemsNamed) {
    struct Case {
        const char* typed;
        bool list;
        QStringList frequencies;
        QStringList refused;
    };
    // Items are separated by commas, semicolons or whitespace. A range needs the same prefix, ends
    // of the same width and ends in ascending order, and it keeps that width, so 098-101 stays
    // three digits. In these cases isList is true for several items or one valid range.
    const QList<Case> cases = {
        {"A01, A02;A03", true, {"A01", "A02", "A03"}, {}},
        {"A01\nB02\r\n C03\t", true, {"A01", "B02", "C03"}, {}},
        {"A08-A11", true, {"A08", "A09", "A10", "A11"}, {}},
        {"098-101", true, {"098", "099", "100", "101"}, {}},
        {"CH7-CH9, L00", true, {"CH7", "CH8", "CH9", "L00"}, {}},
        {"A05-A05", true, {"A05"}, {}},
        {"A01", false, {"A01"}, {}},                 // one item: the one-by-one rules
        {"CH77", false, {}, {"CH77"}},
        {"A20-A01", false, {}, {"A20-A01"}},         // backwards is no range
        {"A01-B05", false, {}, {"A01-B05"}},         // other letters
        {"A1-A20", false, {}, {"A1-A20"}},           // ends of other widths
        {"A01-A02-A03", false, {}, {"A01-A02-A03"}},
        {"A01, CH77, B2", true, {"A01"}, {"CH77", "B2"}},
        {"", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(FrequencyListText::isList(typed), c.list);
        const FrequencyListText::Parsed parsed = FrequencyListText::parse(typed);
        EXPECT_EQ(parsed.frequencies, c.frequencies);
        EXPECT_EQ(parsed.refused, c.refused);
    }
}

// A list is added whole or not at all, sorted into the list, without the
// frequencies already there; a single bad item names itself and adds nothing.
TEST_F(FrequencyListTest, AListIsAddedWholeWithoutDuplicatesOrNotAtAll) {
    open();
    add(QStringLiteral("A02"));
    boxes.requests.clear();
    // A02 is already listed and A03 is typed twice. A01 and one A03 are added, while A02 and the
    // second A03 count as already in the list: 2 and 2.
    add(QStringLiteral("A03, A01-A03"));
    EXPECT_EQ(listTexts(),
              (QStringList{QStringLiteral("A01"), QStringLiteral("A02"), QStringLiteral("A03")}));
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests.first().text,
              QStringLiteral("2 frequencies added; 2 already in the list."));

    boxes.requests.clear();
    // One bad item, X7, stops the whole list: B01 to B05 are not added, and the message ends by
    // naming X7.
    add(QStringLiteral("B01-B05, X7"));
    EXPECT_EQ(listTexts().size(), 3);
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_TRUE(boxes.requests.first().text.endsWith(QStringLiteral(": X7")));
    EXPECT_EQ(boxes.requests.first().icon, MessageIcon::Exclamation);

    boxes.requests.clear();
    // Both items are already listed, so the list stays at three and the message says nothing was
    // added.
    add(QStringLiteral("A01 A02"));
    EXPECT_EQ(listTexts().size(), 3);
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_TRUE(boxes.requests.first().text.startsWith(QStringLiteral("Nothing was added")));

    boxes.requests.clear();
    // Ten new frequencies bring the list from 3 to 13 with no message at all.
    add(QStringLiteral("C01-C10"));
    EXPECT_EQ(listTexts().size(), 13);
    EXPECT_TRUE(boxes.requests.isEmpty());
}

} // namespace
} // namespace rostrix::testing
