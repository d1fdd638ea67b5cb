// The table of a timer series: one row per run with its number and its time.
#pragma once

#include "DialogM.h"

#include <utility>
#include <vector>

namespace corvinel {

class CDlgTable : public halvorsk::CDialogM {
public:
    // Pairs of (run number, time in s).
    explicit CDlgTable(std::vector<std::pair<double, double>> rows, QWidget* parent = nullptr);

    plat::BOOL OnInitDialog() override;

    std::vector<std::pair<double, double>> m_rows;

protected:
    void BuildTemplate() override;
};

}  // namespace corvinel
