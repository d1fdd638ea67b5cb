// The test check program's modal property sheet: the settings of a check run on two pages, as
// a device check program asks them before it starts. The first page's attenuation must lie
// between 0 and 40 dB when the page is left.
#pragma once

#include "platform/propertysheet.h"

#include <string>

enum : int { IDC_TESTCHECK_ATTENUATION = 1001, IDC_TESTCHECK_REPORT = 1002 };

class CTestCheckPage : public plat::CPropertyPage {
public:
    CTestCheckPage(plat::UINT templateId, const char* caption, bool withAttenuation);
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;

    double m_dAttenuation = 20;
    int m_nReport = 0;

private:
    const char* m_caption;
    bool m_bWithAttenuation;
};

class CTestCheckSheet : public plat::CPropertySheet {
public:
    CTestCheckSheet();
    // "attenuation=A report=R" of what the pages hold.
    std::string Settings() const;

    CTestCheckPage m_line;
    CTestCheckPage m_report;
};
