// A page of command frequencies: a row per command with its first and second frequency (Hz) in
// cells 2k and 2k + 1, and button 1222 "по умолчанию" that fills the page's defaults.
#pragma once

#include "TypedEntryPage.h"

#include <vector>

namespace quilbrex {

class CCommandRowsPage : public CTypedEntryPage {
public:
    enum : int { IDC_DEFAULTS = 1222 };

    CCommandRowsPage(plat::UINT templateId, const char* caption, const char* firstColumn,
                     std::vector<std::string> rowNames);

    virtual void OnDefaults() = 0;

protected:
    void BuildTemplate() override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    int Rows() const { return m_nCells / 2; }

private:
    const char* m_firstColumn;
    std::vector<std::string> m_rowNames;
};

}  // namespace quilbrex
