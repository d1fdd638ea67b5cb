// Ferrostek's main class: the attenuation of an HF channel between two test sets, this one in
// the generator role (it steps its HF generator through the frequencies, one every 5 s) or in
// the selective-voltmeter role (it reads the received level in the same rhythm and draws the
// attenuation). The host builds it on its stack and calls Go once; Go runs the wizard (role,
// parameters of the role, connection scheme, the role's run) on the settings record this
// object keeps between the steps. The record carries the role in the pair's place, as the
// characteristic file does.
#pragma once

#include "FreqTableOwner.h"
#include "MeasureSettings.h"
#include "TableOfFreq.h"

class CPluginHost;

namespace ferrostek {

class CKanalZatuchstep4;

// The roles of a set.
enum Role { roleGenerator = 0, roleReceiver = 1 };

class CKanalZatuch : public measurement::CMeasureSettings, public measurement::CFreqTableOwner {
public:
    CKanalZatuch() = default;

    // Runs the wizard to its end from its start values with the host's frame as the dialogs'
    // parent; `mode` goes to every dialog and into the file. Always 0.
    int Go(const CPluginHost& host, int mode);

    int Role() const { return m_nPair; }

    std::vector<double>& FrequencyTable() override { return m_arrFreqTable; }
    // The table step's commands: its list stored (item data in thousandths of a hertz), and
    // the stored frequencies added to it.
    bool OnTableCommand(plat::UINT id, plat::UINT code, measurement::CTableOfFreq& table) override;
    // ID_FREQ_COLLECTION with CN_TABLE_LOAD: the receiver's frequency collection emptied and,
    // for the table procedure, filled from the table, its range the table's first to last.
    void LoadCollection(CKanalZatuchstep4& dialog) const;

    // The settings every Go starts from.
    static measurement::CMeasureSettings StartValues();
};

}  // namespace ferrostek
