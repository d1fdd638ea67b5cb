// The answerer's script file: what its lines say, the lines it refuses, and a script loaded
// into an answerer playing boxes and a modal dialog.
#include "platform/answerscript.h"
#include "platform/dialog.h"

#include "MessageTestSupport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace plat {
namespace {

// A step line belongs to the nearest dialog line above it, so the order of the lines in this text
// is part of what is checked.
TEST(AnswerScript, ReadsBoxesChoicesAndDialogsWithTheirSteps)
{
    const std::optional<AnswerScript> script = AnswerScript::Parse(
        "# the host without an instrument\n"
        "box ok Открытие COM-порта\n"
        "  box   7\n"
        "box timeout\r\n"
        "\n"
        "file /tmp/a b.cfg\n"
        "file cancel\n"
        "font Courier New\n"
        "dialog CSheetTwo\n"
        "  text 1001 7,5 кГц\n"
        "  check 1002 1\n"
        "  select 12320 1\n"
        "  click 1223\n"
        "  picture page.png\n"
        "  end ok sheet.png\n"
        "dialog 130\n");
    ASSERT_TRUE(script);
    ASSERT_EQ(script->Boxes().size(), 3u);
    EXPECT_EQ(script->Boxes()[0].id, IDOK);
    EXPECT_EQ(script->Boxes()[0].expected, "Открытие COM-порта");
    // A bare number stands for a button id, so 7 comes out as IDNO, and the extra blanks around it
    // are dropped.
    EXPECT_EQ(script->Boxes()[1].id, IDNO);
    EXPECT_EQ(script->Boxes()[1].expected, "");
    // This line ends in a carriage return and a line feed; were the carriage return kept, the word
    // would not match timeout.
    EXPECT_EQ(script->Boxes()[2].id, TestAnswerer::timeOut);
    // The path keeps its blank because the rest of the line is one value. The word cancel is
    // stored as an empty path.
    EXPECT_EQ(script->Files(), (std::vector<std::string>{"/tmp/a b.cfg", ""}));
    EXPECT_EQ(script->Fonts(), (std::vector<std::string>{"Courier New"}));
    ASSERT_EQ(script->Dialogs().size(), 2u);
    const DialogScript& sheet = script->Dialogs()[0];
    EXPECT_EQ(sheet.className, "CSheetTwo");
    EXPECT_EQ(sheet.endButton, IDOK);
    EXPECT_EQ(sheet.picture, "sheet.png");
    // There are six indented lines but five actions, because the end line fills endButton and the
    // sheet's own picture instead of the list.
    ASSERT_EQ(sheet.actions.size(), 5u);
    const DialogAction::Kind kinds[] = {DialogAction::text, DialogAction::check, DialogAction::select,
                                        DialogAction::click, DialogAction::picture};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(sheet.actions[i].kind, kinds[i]) << i;
    EXPECT_EQ(sheet.actions[0].id, 1001);
    EXPECT_EQ(sheet.actions[0].value, "7,5 кГц");
    EXPECT_EQ(sheet.actions[1].number, 1);
    EXPECT_EQ(sheet.actions[2].id, 12320);
    EXPECT_EQ(sheet.actions[3].id, 1223);
    EXPECT_EQ(sheet.actions[4].value, "page.png");
    // An argument that is a number selects the dialog by template id, while a name goes to
    // className as above.
    EXPECT_EQ(script->Dialogs()[1].templateId, 130u);
    EXPECT_EQ(script->Dialogs()[1].endButton, IDCANCEL);  // no end: Cancel
}

TEST(AnswerScript, RefusesALineThatIsNoStepInItsPlace)
{
    const char* bad[] = {
        "box maybe",           "box",          "box 1x",          "click 1",  // a step outside a dialog
        "dialog",              "dialog a b",   "file",            "font",
        "dialog 5\nclick one", "dialog 5\ncheck 1", "dialog 5\nselect 1 x", "dialog 5\nend timeout",
        "dialog 5\nend ok\ntext 1 x",  // after its end
        "dialog 5\nclick 1 2", "dialog 5\nmove 1", "dialog 5\npicture", "answer yes",
        "box 99999999999999999999",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(AnswerScript::Parse(text, &error)) << text;
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the line's number.
        EXPECT_EQ(error.rfind("line ", 0), 0u) << text << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(AnswerScript::Parse("box ok\n# fine\nbox sure\n", &error));
    // Comment lines count too, so the third line is named, and the good first line does not rescue
    // the script.
    EXPECT_EQ(error, "line 3: box sure");
}

class CDlgName : public CDialog {
public:
    CDlgName() : CDialog(140) {}
    void BuildTemplate() override
    {
        setWindowTitle(QStringLiteral("Имя"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(AddControl(1001, new QLineEdit(this)));
        layout->addWidget(AddControl(IDOK, new QPushButton(QStringLiteral("ОК"), this)));
    }
    // The exchange moves text between control 1001 and the member in the direction pDX holds; on
    // OK it brings what the script typed into m_strName.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 1001, m_strName); }
    std::string m_strName;
};

TEST(AnswerScript, ALoadedScriptAnswersBoxesAndPlaysADialog)
{
    // The handler below captures this list by reference, so it is declared outside the inner block
    // and outlives the answerer.
    std::vector<std::string> reports;
    AnswerFailureHandler previous = SetAnswerFailureHandler([&](const std::string& report) { reports.push_back(report); });
    {
        TestAnswerer answerer;
        std::vector<std::string> observed;
        answerer.SetShownObserver([&](const ShownBox& box) { observed.push_back(DescribeShown(box)); });
        // The parsed script is a temporary that ends with this statement, so whatever the answerer
        // plays later cannot depend on it.
        AnswerScript::Parse("box yes Сохранить\nbox ok порта\ndialog CDlgName\ntext 1001 Фильтр\nend ok\n")
            ->LoadInto(answerer);
        // The script expects only "Сохранить", which is part of the box's text, so a partial match
        // is enough.
        EXPECT_EQ(AfxMessageBox("Сохранить протокол?", MB_YESNO), IDYES);
        CDlgName dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_strName, "Фильтр");
        EXPECT_TRUE(reports.empty());
        // The box expected by its text fails when another one comes, and is still answered.
        EXPECT_EQ(MessageBox(nullptr, std::string("Нет связи"), std::string("Ошибка"), MB_OKCANCEL), IDOK);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("expects a box with \"порта\" but message box \"Нет связи\" (caption \"Ошибка\")"),
                  std::string::npos)
            << reports[0];
        // The failed box is observed like the others: the question, the dialog, then the
        // unexpected message.
        ASSERT_EQ(observed.size(), 3u);
        EXPECT_EQ(observed[1], "dialog 140 CDlgName \"Имя\"");
    }
    // The old handler returns only after the answerer is destroyed, so a report made during its
    // destruction would still reach this test's list.
    SetAnswerFailureHandler(previous);
}

}  // namespace
}  // namespace plat
