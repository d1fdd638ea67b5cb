// The modeless notice of a long measurement: a red banner, a picture, four lines the run fills,
// a progress bar and "Прервать", which only raises the cancel flag (and the owner's stop flag,
// when one is given) that the run polls between its steps. The verification's progress notice
// is the same dialog on its own template and banner.
#pragma once

#include "DialogM.h"

#include <string>

class QProgressBar;

namespace plat {
class CStaticText;
}

namespace calibframe {

struct AttentionVariant {
    plat::UINT templateId;
    const char* banner;
    int bannerId;
};

inline constexpr AttentionVariant kCalibrationAttention = {1207, "Внимание идет процесс калибровки !!!", 1208};
inline constexpr AttentionVariant kVerificationAttention = {1211, "Внимание идет процесс поверки !!!", 1260};

class CAttention_Calibration : public halvorsk::CDialogM {
public:
    explicit CAttention_Calibration(QWidget* parent = nullptr, AttentionVariant variant = kCalibrationAttention,
                                    int* ownerStop = nullptr);

    // Creates the window; the cancel flag is cleared. Nonzero when created.
    int CreateModeless();

    int m_bCancel = 0;
    QProgressBar* m_pProgress = nullptr;  // 1173
    plat::CStaticText* m_pBanner = nullptr;  // 1208, the verification's 1260
    std::string m_strText1, m_strText2, m_strText3, m_strText4;

    void OnCancel() override;
    void OnOK() override {}

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;

private:
    AttentionVariant m_variant;
    int* m_pOwnerStop;
};

}  // namespace calibframe
