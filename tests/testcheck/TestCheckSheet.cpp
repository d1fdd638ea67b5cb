// The test check program's property sheet.
#include "TestCheckSheet.h"

#include "platform/text.h"
#include "platform/ui.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

// The page keeps the caption's pointer, not a copy, so the text must live until BuildTemplate has
// run; the sheet passes literals.
CTestCheckPage::CTestCheckPage(plat::UINT templateId, const char* caption, bool withAttenuation)
    : plat::CPropertyPage(templateId), m_caption(caption), m_bWithAttenuation(withAttenuation)
{
}

void CTestCheckPage::BuildTemplate()
{
    setWindowTitle(QString::fromUtf8(m_caption));
    auto* layout = new QFormLayout(this);
    // A page has just one of the two controls, and DoDataExchange branches on the same flag so
    // that it does not ask for the other.
    if (m_bWithAttenuation)
        layout->addRow(QStringLiteral("Затухание, дБ:"), AddControl(IDC_TESTCHECK_ATTENUATION, new QLineEdit(this)));
    else
        layout->addRow(AddControl(IDC_TESTCHECK_REPORT, new QCheckBox(QStringLiteral("Записать протокол"), this)));
}

void CTestCheckPage::DoDataExchange(plat::CDataExchange* pDX)
{
    if (!m_bWithAttenuation) {
        plat::DDX_Check(pDX, IDC_TESTCHECK_REPORT, m_nReport);
        return;
    }
    plat::DDX_Text(pDX, IDC_TESTCHECK_ATTENUATION, m_dAttenuation);
    // Checked only when values are read from the page and the number itself was accepted. Both
    // ends are allowed: 0 and 40 pass, 40.5 is refused.
    if (pDX->m_bSaveAndValidate && !pDX->m_bFailed && (m_dAttenuation < 0 || m_dAttenuation > 40)) {
        plat::AfxMessageBox("Затухание от 0 до 40 дБ.");
        pDX->m_bFailed = true;
    }
}

CTestCheckSheet::CTestCheckSheet()
    : plat::CPropertySheet(QStringLiteral("Параметры проверки")),
      m_line(501, "Линия", true),
      m_report(502, "Протокол", false)
{
    AddPage(&m_line);
    AddPage(&m_report);
    m_psh.dwFlags |= plat::PSH_NOAPPLYNOW;
}

std::string CTestCheckSheet::Settings() const
{
    // Untouched pages give "attenuation=20 report=0".
    return plat::Format("attenuation=%g report=%d", m_line.m_dAttenuation, m_report.m_nReport);
}
