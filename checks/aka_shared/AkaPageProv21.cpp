// CPageProv21: the version list's selection and the band edits' limit.
#include "AkaPageProv21.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

namespace aka {

namespace {

// Digits, no more than nChars of them typed; a longer text may still lose characters.
class CDigitsLimit : public QValidator {
public:
    // Prepares the version sheet once, at first activation: the band edits get a digits-only
    // validator, then the stored version is matched by its beginning to a list item. Both steps
    // work from the rule the page keeps.
    CDigitsLimit(QLineEdit* edit, int nChars) : QValidator(edit), m_edit(edit), m_nChars(nChars) {}

    State validate(QString& input, int&) const override
    {
        for (QChar c : input)
            if (!c.isDigit())
                return Invalid;
        // An empty text passes too, so a band edge can be cleared.
        return input.size() <= m_nChars || input.size() < m_edit->text().size() ? Acceptable : Invalid;
    }

private:
    QLineEdit* m_edit;
    int m_nChars;
};

}  // namespace

// The base is built first and reads the rule's cell count and dialog, so moving the rule into
// m_rule afterwards is in order.
CPageProv21::CPageProv21(CVersionSheetRule rule)
    : CTypedEntryPage(IDD, "Лист 1", rule.nCells, {CCheckPageIds::SecondLine(), rule.dialog, {}}), m_rule(std::move(rule))
{
}

void CPageProv21::OnFirstActivation()
{
    for (int id : m_rule.bandEdits) {
        auto* edit = Item<QLineEdit>(id);
        edit->setValidator(new CDigitsLimit(edit, m_rule.nBandChars));
    }
    SelectVersion();
}

void CPageProv21::SelectVersion()
{
    auto* list = Item<QComboBox>(m_rule.nVersionList);
    const QString cell = QString::fromStdString(m_strCell[0]);
    // A fresh cell "T1" looks for "32". An empty cell or one without a match leaves found at -1,
    // which clears the selection.
    const QString wanted = m_strCell[0] == m_rule.placeholder ? QString::fromStdString(m_rule.placeholderItem) : cell;
    int found = -1;
    for (int i = 0; i < list->count() && found < 0 && !wanted.isEmpty(); ++i)
        if (list->itemText(i).startsWith(wanted, Qt::CaseInsensitive))
            found = i;
    list->setCurrentIndex(found);
}

}  // namespace aka
