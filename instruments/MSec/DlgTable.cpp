// CDlgTable: the list of the runs with two columns.
#include "DlgTable.h"

#include "InLanguage.h"
#include "platform/text.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvinel {

namespace {

// Shows the runs of a series as a read-out list in a modal dialog. The constructor takes over the
// rows, BuildTemplate makes the list and the buttons, and OnInitDialog fills the list, which it
// finds by its control id, so the list has to exist by then.
enum : int { IDC_LIST = 1000 };

}  // namespace

CDlgTable::CDlgTable(std::vector<std::pair<double, double>> rows, QWidget* parent)
    : halvorsk::CDialogM(1001, parent), m_rows(std::move(rows))
{
}

void CDlgTable::BuildTemplate()
{
    setWindowTitle(instr::InLanguage("Таблица значений", "Table of values"));
    auto* layout = new QVBoxLayout(this);
    auto* list = AddControl(IDC_LIST, new QTreeWidget(this));
    list->setRootIsDecorated(false);
    list->setFixedSize(300, 260);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

plat::BOOL CDlgTable::OnInitDialog()
{
    halvorsk::CDialogM::OnInitDialog();
    auto* list = Item<QTreeWidget>(IDC_LIST);
    list->clear();
    list->setHeaderLabels({instr::InLanguage("Измерение", "Measurement"), instr::InLanguage("время, сек", "time, s")});
    const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Leaves room for a vertical scroll bar: with a width of 300 and a bar of 16, each column gets
    // 150 - 16 = 134.
    const int column = list->width() / 2 - scroll;
    list->setColumnWidth(0, column);
    list->setColumnWidth(1, column);
    list->header()->setDefaultAlignment(Qt::AlignLeft);
    for (const auto& [number, time] : m_rows) {
        // The list given as parent owns the item and deletes it.
        auto* item = new QTreeWidgetItem(list);
        // The run number is stored as a double, so it is printed without decimals.
        item->setText(0, QString::fromStdString(plat::Format("%3.0f", number)));
        item->setText(1, QString::fromStdString(plat::Format("%10.5f", time)));
    }
    return plat::TRUE;
}

}  // namespace corvinel
