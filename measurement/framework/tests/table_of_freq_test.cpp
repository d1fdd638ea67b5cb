// The table step as the user meets it: frequencies added in their units and shown sorted,
// duplicates and frequencies outside the band left out, saving and loading .tbl files through
// the file dialogs, label editing from the keyboard's context menu, the owner's commands, and
// the owner's table replaced only by a list confirmed with valid fields.
#include "StepIds.h"
#include "TableOfFreq.h"
#include "platform/dialog.h"
#include "platform/listctrl.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace measurement {
namespace {

// One row of the list as a test compares it: the text of column 0 and the number kept with the
// row, Hz or, with the thousandths option, thousandths of a Hz. The defaulted equality lets
// EXPECT_EQ compare whole lists.
struct Item {
    std::string text;
    uint64_t data;
    bool operator==(const Item&) const = default;
};

// Reads the rows in the order shown, so comparing the result with a literal checks the sorting
// along with the values. It needs the dialog's live list control, so the tests call it from a
// script step before End.
std::vector<Item> Items(plat::CDialog& d)
{
    auto* list = d.Item<plat::CListCtrl>(IDC_FREQ_LIST);
    std::vector<Item> items;
    for (int i = 0; i < list->GetItemCount(); ++i)
        items.push_back({list->GetItemText(i, 0).toStdString(), uint64_t(list->GetItemData(i))});
    return items;
}

// The owner: its table, and the commands it heard.
class Owner : public CFreqTableOwner {
public:
    std::vector<double>& FrequencyTable() override { return m_table; }
    // Records the command, then plays an owner with one stored frequency: on CN_TABLE_LOAD it puts
    // m_stored into the dialog's list. The default 0.0 means nothing is stored, so the other tests
    // start from m_table alone.
    bool OnTableCommand(plat::UINT id, plat::UINT code, CTableOfFreq& table) override
    {
        m_commands.push_back({id, code});
        if (m_stored && code == CN_TABLE_LOAD)
            table.AddToTable(m_stored);
        return false;
    }
    std::vector<double> m_table;
    std::vector<std::pair<plat::UINT, plat::UINT>> m_commands;
    double m_stored = 0.0;
};

class TableStep : public testing::Test {
protected:
    // Removing a folder that was not created is no error, so tests without files need no special
    // handling.
    ~TableStep() override { std::filesystem::remove_all(m_folder); }

    // Runs the step on pair 0 of the older model (24 kHz to 630 kHz).
    int Run(const TableOfFreqOptions& options = {})
    {
        // Each run builds a new dialog on the same m_owner, so what one run leaves in the owner's
        // table is what the next one starts from.
        CTableOfFreq table(&m_owner, nullptr, {&m_setup, false, 134472}, options);
        table.GiveMembers(CMeasureSettings(), 1, 1);
        return table.RunModal();
    }
    // Queues the three user actions of adding a frequency; they take place later, when the dialog
    // runs. The unit is the index in the box: 0 for Hz, 1 for kHz, 2 for MHz, so "2.5" with 2 is
    // 2500000 Hz.
    static void Add(plat::DialogScript& script, const char* value, int unit)
    {
        script.Text(IDC_FREQ_VALUE, value).Select(IDC_FREQ_UNIT, unit).Click(IDC_ADD);
    }
    std::string Path(const char* name) const { return (m_folder / name).string(); }
    std::vector<std::string> BoxTexts() const { return BoxTextsOf(m_answerer); }
    // Keeps the message boxes and drops the other things the answerer records, such as file
    // dialogs. It takes the answerer as a parameter because the table-driven tests use a fresh one
    // for each case.
    static std::vector<std::string> BoxTextsOf(const plat::TestAnswerer& answerer)
    {
        std::vector<std::string> texts;
        for (const plat::ShownBox& box : answerer.Shown())
            if (box.kind == plat::ShownBox::messageBox)
                texts.push_back(box.text);
        return texts;
    }

    // The process id and the test's name keep tests running at the same time out of each other's
    // files. The folder is not created here: a test that writes files has to do it first.
    std::filesystem::path m_folder = std::filesystem::temp_directory_path()
        / ("tablestep_" + std::to_string(::getpid()) + "_"
           + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    halvorsk::tagSetup m_setup;
    Owner m_owner;
    plat::TestAnswerer m_answerer;
};

TEST_F(TableStep, FrequenciesAddedInTheirUnitsOnceInsideTheBandAndSorted)
{
    std::vector<Item> items;
    // Both flags start at the opposite of what is expected, so a script step that did not run
    // fails the test.
    bool nextBefore = true, nextAfter = false;
    plat::DialogScript& script = m_answerer.Dialog(IDD_TABLE_OF_FREQ);
    script.Call([&](plat::CDialog& d) { nextBefore = d.GetDlgItem(plat::IDOK)->isEnabled(); });
    Add(script, "100", 1);
    Add(script, "24", 1);
    Add(script, "24", 1);         // listed already
    Add(script, "1234.5678", 0);  // below the band: left out without a word
    Add(script, "2.5", 2);        // above it
    script.Call([&](plat::CDialog& d) { items = Items(d), nextAfter = d.GetDlgItem(plat::IDOK)->isEnabled(); })
        .End(plat::IDOK);
    EXPECT_EQ(Run(), plat::IDOK);
    // The number is padded to seven characters, hence the blank before 24.000 and none before
    // 100.000. 24 kHz was typed after 100 kHz, so its first place comes from the sorting.
    EXPECT_EQ(items, (std::vector<Item>{{" 24.000 кГц", 24000}, {"100.000 кГц", 100000}}));
    EXPECT_FALSE(nextBefore);
    EXPECT_TRUE(nextAfter);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(m_owner.m_table, (std::vector<double>{24000, 100000}));
}

TEST_F(TableStep, TheVariantsKeepThousandthsCapAtThreePointOneMegahertzOrSayWhyAFrequencyIsLeftOut)
{
    struct Case {
        TableOfFreqOptions options;
        const char* value;
        int unit;
        std::vector<Item> items;
        std::vector<std::string> boxes;
    };
    // This variant counts in thousandths of a Hz and has 3.1 MHz as its upper limit, so 1234.5678
    // Hz, too low for the default band, is accepted here.
    TableOfFreqOptions panorama;
    panorama.thousandths = true;
    panorama.parameterBlock = false;
    panorama.outOfBand = TableOfFreqOptions::cap3100kHz;
    panorama.labelEditing = false;
    TableOfFreqOptions told;
    told.outOfBand = TableOfFreqOptions::message;
    // 1234.5678 Hz is 1234567.8 thousandths: the row's data drops the fraction and gives 1234567,
    // while the text rounds to 1.235 kHz. 3.2 MHz is above 3.1 MHz and goes without a message.
    // With the message option, 10 Hz and 2 MHz each bring a box naming the limit they miss, 24 kHz
    // or 630 kHz.
    const std::vector<Case> cases = {
        {panorama, "1234.5678", 0, {{"  1.235 кГц", 1234567}}, {}},
        {panorama, "3.2", 2, {}, {}},
        {told, "10", 0, {}, {"Частота меньше минимума 24 кГц"}},
        {told, "2", 2, {}, {"Частота больше максимума 630 кГц"}},
    };
    for (const Case& c : cases) {
        plat::TestAnswerer answerer;
        if (!c.boxes.empty())
            answerer.Answer(plat::IDOK);
        std::vector<Item> items;
        plat::DialogScript& script = answerer.Dialog(IDD_TABLE_OF_FREQ);
        Add(script, c.value, c.unit);
        // The cancel matters for the next case: m_owner is shared by the whole loop, and a table
        // carried over from the first case would show up in the empty list expected of the second.
        script.Call([&](plat::CDialog& d) { items = Items(d); }).End(plat::IDCANCEL);
        Run(c.options);
        EXPECT_EQ(items, c.items) << c.value;
        EXPECT_EQ(BoxTextsOf(answerer), c.boxes) << c.value;
    }
}

// A file's line outside the table's band is refused as a typed frequency is: 0 Hz and less in
// every table, one below and one above the band of the pair (24 kHz to 630 kHz) or of the
// panorama's cap.
TEST_F(TableStep, AFilesLinesOutsideTheBandAreRefusedAndTheListStaysAsItWas)
{
    // An ofstream does not create missing folders; without this the file would silently not be
    // written.
    std::filesystem::create_directories(m_folder);
    TableOfFreqOptions panorama;
    panorama.thousandths = true;
    panorama.parameterBlock = false;
    panorama.outOfBand = TableOfFreqOptions::cap3100kHz;
    panorama.labelEditing = false;
    TableOfFreqOptions told;
    told.outOfBand = TableOfFreqOptions::message;
    TableOfFreqOptions thousandths;
    thousandths.thousandths = true;
    // The values lie just outside each band: 23999 and 630001 Hz around 24 to 630 kHz, and
    // 3100000.001 Hz one thousandth above the cap. The panorama takes low frequencies, so its
    // lower value has to be negative. itemData is the typed 50 kHz in the variant's own unit. Four
    // boxes means one for each refused line: -5, 0, below and above.
    const struct {
        const char* name;
        TableOfFreqOptions options;
        double below, above;
        uint64_t itemData;
        int boxes;
    } variants[] = {
        {"silent", {}, 23999.0, 630001.0, 50000, 0},
        {"told", told, 23999.0, 630001.0, 50000, 4},
        {"thousandths", thousandths, 23999.0, 630001.0, 50000000, 0},
        {"panorama", panorama, -0.001, 3100000.001, 50000000, 0},
    };
    for (const auto& v : variants) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the dialog loads it. Truncating lets the variants reuse one name, and binary mode
        // keeps the written "\r\n" as it is.
        std::ofstream(Path("outside.tbl"), std::ios::binary | std::ios::trunc)
            << "table for zhf\r\n         -5.000\r\n0\r\n" << plat::Format("%15.3f\r\n%15.3f\r\n", v.below, v.above);
        // The parentheses matter: they make v.boxes answers of OK, whereas braces would make a
        // list of two numbers.
        plat::TestAnswerer answerer(std::vector<int>(size_t(v.boxes), plat::IDOK));
        answerer.AnswerFile(Path("outside.tbl"));
        std::vector<Item> items;
        plat::DialogScript& script = answerer.Dialog(IDD_TABLE_OF_FREQ);
        Add(script, "50", 1);
        script.Click(IDC_LOAD).Call([&](plat::CDialog& d) { items = Items(d); }).End(plat::IDCANCEL);
        Run(v.options);
        // The list held 50 kHz before the load, so one row left means that no line of the file got
        // in. The assertion also guards items[0] below.
        ASSERT_EQ(items.size(), 1u) << v.name;
        EXPECT_EQ(items[0].data, v.itemData) << v.name;
        EXPECT_EQ(int(BoxTextsOf(answerer).size()), v.boxes) << v.name;
    }
}

TEST_F(TableStep, ThousandthsOfMegahertzFrequenciesStaySorted)
{
    // 3 MHz and 10 Hz in thousandths are 3e9 apart: more than an int holds.
    TableOfFreqOptions panorama;
    panorama.thousandths = true;
    panorama.parameterBlock = false;
    panorama.outOfBand = TableOfFreqOptions::cap3100kHz;
    std::vector<Item> items;
    plat::DialogScript& script = m_answerer.Dialog(IDD_TABLE_OF_FREQ);
    // The higher frequency goes in first, so the expected order cannot come from the order of
    // adding.
    Add(script, "3", 2);
    Add(script, "10", 0);
    script.Call([&](plat::CDialog& d) { items = Items(d); }).End(plat::IDCANCEL);
    Run(panorama);
    // The data differ by 3000000000 - 10000 = 2999990000. Cut to a 32-bit int that is -1294977296,
    // so a comparison by int difference would turn the order round.
    EXPECT_EQ(items, (std::vector<Item>{{" 10.000 Гц", 10000}, {"  3.000 МГц", 3000000000}}));
}

TEST_F(TableStep, SavedAndLoadedThroughTheFileDialogs)
{
    std::filesystem::create_directories(m_folder);
    // The first file has a foreign first line and must be refused although its 50000 is a good
    // frequency. The second has the right first line, values out of order, one the list already
    // holds, and a line that is no number.
    std::ofstream(Path("other.tbl"), std::ios::binary) << "character achh for zhf\r\n50000\r\n";
    std::ofstream(Path("more.tbl"), std::ios::binary) << "table for zhf\r\n  50000.000\r\n  24000.000\r\nnoise\r\n";
    // Answers are used up in the order of the clicks: saved.tbl for the save, other.tbl for the
    // first load, more.tbl for the second. The OK between them closes the box that refuses
    // other.tbl.
    m_answerer.AnswerFile(Path("saved.tbl"));
    m_answerer.AnswerFile(Path("other.tbl"));
    m_answerer.Answer(plat::IDOK);
    m_answerer.AnswerFile(Path("more.tbl"));
    std::vector<Item> afterRefusal, merged;
    plat::DialogScript& script = m_answerer.Dialog(IDD_TABLE_OF_FREQ);
    Add(script, "24", 1);
    Add(script, "100", 1);
    script.Click(IDC_SAVE)
        .Click(IDC_LOAD)
        .Call([&](plat::CDialog& d) { afterRefusal = Items(d); })
        .Click(IDC_LOAD)
        .Call([&](plat::CDialog& d) { merged = Items(d); })
        .End(plat::IDCANCEL);
    Run();
    std::ifstream in(Path("saved.tbl"), std::ios::binary);
    // Compares the file byte for byte: the first line that loading looks for, then each frequency
    // in Hz, 15 characters wide with three decimals, with "\r\n" after every line.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "table for zhf\r\n      24000.000\r\n     100000.000\r\n");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Это файл (" + Path("other.tbl") + ") не с табличными данными"}));
    EXPECT_EQ(afterRefusal.size(), 2u);
    // The load adds to the list instead of replacing it: 100 kHz stays, 50 kHz is new, 24 kHz is
    // not doubled and "noise" is skipped.
    EXPECT_EQ(merged, (std::vector<Item>{{" 24.000 кГц", 24000}, {" 50.000 кГц", 50000}, {"100.000 кГц", 100000}}));
    const auto shown = m_answerer.Shown();
    // Finds the first file dialog shown, which is the one of the save, since the script clicks
    // that first.
    const auto file = std::find_if(shown.begin(), shown.end(), [](auto& b) { return b.kind == plat::ShownBox::fileDialog; });
    ASSERT_NE(file, shown.end());
    EXPECT_EQ(file->file.filter, "Файлы значений(*.tbl)|*.tbl|Все файлы (*.*)|*.*||");
    EXPECT_EQ(file->file.fileName, "*.tbl");
    EXPECT_EQ(file->file.defaultExt, "tbl");
    EXPECT_FALSE(file->file.overwritePrompt);
}

TEST_F(TableStep, AnItemEditedFromTheKeyboardMenuIsRebuiltOrDropped)
{
    std::vector<std::pair<std::vector<plat::MenuEntry>, QPoint>> menus;
    // Stands in for the popup menu: it notes the entries and the place, and returns the edit
    // command as if the user had picked it.
    plat::SetMenuTracker([&](const std::vector<plat::MenuEntry>& entries, QPoint at) {
        menus.push_back({entries, at});
        return plat::UINT(ID_EDIT_ITEM);
    });
    std::vector<QString> startTexts;
    std::vector<Item> afterEdit, afterDrop;
    bool nextAfterDrop = true;
    // The menu key over the focused item, then the frequency typed in Hz and Enter.
    const auto edit = [&](const char* typed) {
        return [&, typed](plat::CDialog& d) {
            auto* list = d.Item<plat::CListCtrl>(IDC_FREQ_LIST);
            // A menu opened by key has no mouse position to tell the row, so row 0 is focused and
            // selected first.
            list->SetItemState(0, plat::LVIS_FOCUSED | plat::LVIS_SELECTED, plat::LVIS_FOCUSED | plat::LVIS_SELECTED);
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
            QCoreApplication::sendEvent(list, &menu);
            QLineEdit* editor = list->GetEditControl();
            ASSERT_NE(editor, nullptr);
            startTexts.push_back(editor->text());
            editor->setText(typed);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(editor, &enter);
            QCoreApplication::processEvents();  // the item is rebuilt once the editor closed
        };
    };
    plat::DialogScript& script = m_answerer.Dialog(IDD_TABLE_OF_FREQ);
    Add(script, "24", 1);
    script.Call(edit("30000"))
        .Call([&](plat::CDialog& d) { afterEdit = Items(d); })
        .Call(edit("0"))
        .Call([&](plat::CDialog& d) { afterDrop = Items(d), nextAfterDrop = d.GetDlgItem(plat::IDOK)->isEnabled(); })
        .End(plat::IDCANCEL);
    Run();
    // The tracker refers to the local menus, so it has to be taken out before the test returns.
    plat::SetMenuTracker({});
    ASSERT_EQ(menus.size(), 2u);
    ASSERT_EQ(menus[0].first.size(), 2u);
    EXPECT_EQ(menus[0].first[0].id, ID_EDIT_ITEM);
    EXPECT_EQ(menus[0].first[0].text, "&Редактировать");
    EXPECT_EQ(menus[0].first[1].id, plat::UINT(IDC_DELETE));
    // The editor starts with the row's frequency in Hz with three decimals, whatever unit the row
    // shows. The second text is the value the first edit left.
    EXPECT_EQ(startTexts, (std::vector<QString>{"24000.000", "30000.000"}));
    EXPECT_EQ(afterEdit, (std::vector<Item>{{" 30.000 кГц", 30000}}));
    // 0 Hz is outside the band, so the edited row goes. It was the last one, and an empty list
    // disables the button to go on.
    EXPECT_TRUE(afterDrop.empty());
    EXPECT_FALSE(nextAfterDrop);
}

TEST_F(TableStep, TheOwnersTableIsReplacedOnlyByAListConfirmedWithValidFields)
{
    m_owner.m_table = {30000, 90000};
    // The owner adds 50 kHz when the dialog asks it to load, so the list opens with three rows,
    // the stored one sorted between the two of the table.
    m_owner.m_stored = 50000;
    std::vector<Item> shown;
    std::vector<double> tableWhileRefused;
    m_answerer.Answer(plat::IDOK);
    plat::DialogScript& script = m_answerer.Dialog(IDD_TABLE_OF_FREQ);
    script.Call([&](plat::CDialog& d) { shown = Items(d); });
    Add(script, "24", 1);
    // A 0 in this field makes the confirmation fail: one box comes, answered by the OK queued
    // above, and the dialog stays open. The next step can therefore look at the owner's table
    // after the refused click.
    script.Call([](plat::CDialog& d) { d.SetDlgItemText(IDC_R2, "0"); })
        .Click(plat::IDOK)
        .Call([&](plat::CDialog&) { tableWhileRefused = m_owner.m_table; })
        .Call([](plat::CDialog& d) { d.SetDlgItemText(IDC_R2, "75"); })
        .End(IDC_BACK);
    // "Назад" leaves the owner's table as it was; "Дальше" replaces it.
    EXPECT_EQ(Run(), IDBACK);
    EXPECT_EQ(shown, (std::vector<Item>{{" 30.000 кГц", 30000}, {" 50.000 кГц", 50000}, {" 90.000 кГц", 90000}}));
    EXPECT_EQ(tableWhileRefused, (std::vector<double>{30000, 90000}));
    EXPECT_EQ(m_owner.m_table, (std::vector<double>{30000, 90000}));
    // Checked before the second run, because that run sends the load command again.
    EXPECT_EQ(m_owner.m_commands, (std::vector<std::pair<plat::UINT, plat::UINT>>{{ID_FREQ_TABLE, CN_TABLE_LOAD}}));
    EXPECT_EQ(BoxTexts().size(), 1u);

    m_answerer.Dialog(IDD_TABLE_OF_FREQ).End(plat::IDOK);
    EXPECT_EQ(Run(), plat::IDOK);
    // 50 kHz comes from the owner's load command in this second run. 24 kHz is missing because it
    // was added in the run left by the back button.
    EXPECT_EQ(m_owner.m_table, (std::vector<double>{30000, 50000, 90000}));
}

}  // namespace
}  // namespace measurement
