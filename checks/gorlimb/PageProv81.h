// Check 138's page (dialog 222, step 7): the receiver's sensitivity and its limiting threshold at
// the control frequency. The LF generator's level rises from 0 until the receiver's output
// contact on D1 trips and holds (the trip search); the LF multimeter then reads the generator's
// output and, moved by the user, the limiter amplifier's sockets 1-2. For the limiting threshold
// the level rises on and the user, looking at an oscilloscope, answers at every step whether the
// signal is limited; at "Да" both voltages are read the same way.
#pragma once

#include "Contact.h"
#include "PageProv.h"
#include "PointColours.h"
#include "TripSearch.h"

#include <cstdint>

namespace gorlimb {

class CPageProv81 : public CPageProv {
public:
    enum : int {
        IDD = 222,
        IDC_SENSITIVITY = 1254,
        IDC_LIMITING = 1255,
        IDC_FREQUENCY = 1005,
        IDC_CONTACT = 1130,
        IDC_LEVEL = 1193,
        IDC_SEARCHED = 1200,
    };
    // The threshold searched.
    enum Threshold : int { none = 0, sensitivity = 1, limiting = 2 };
    static constexpr int kCells = 5;
    static constexpr unsigned kSearching = 1204;  // "Ищем напряжение %s" with 1204 + the threshold
    static constexpr unsigned kLimitedQuestion = 32794;
    static constexpr const char* kChooseCheck = "Выберите проверку";
    static constexpr const char* kGeneratorPrompt = "Подключите НЧ вольтметр на выход НЧ генератора";
    static constexpr const char* kLimiterPrompt = "Переключите НЧ вольтметр на Гн1-Гн2 блока УС.ОГР.";
    static constexpr const char* kOscilloscopePrompt =
        "Переключите НЧ вольтметр на выход НЧ генератора\nПодключите осциллограф на Гн1-Гн2 блока УС.ОГР.";
    static constexpr const char* kOverVoltage = "Напряжение превысило максимум, \nпроверьте правильность подключения";

    explicit CPageProv81(CHostConnection* host);

    int m_nThreshold = none;
    double m_dFrequency = 0.0;  // Hz, from the frequency edit
    contact::CContact m_contact;
    CTripSearch m_search;

protected:
    void BuildTemplate() override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void PrepareRun() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void OnThresholdBox();
    void EnableSetup(bool enable);
    void ShowThreshold(int threshold);
    void SensitivityTick(uint32_t inputs);
    void LimitingTick();
    // The trip held: both voltages of the sensitivity, then the limiting threshold or the end.
    void MeasureSensitivity();
    // The threshold's cells: the generator's output as read, then, the user moving the
    // multimeter, the limiter's sockets; false when the run stopped meanwhile.
    bool StoreThreshold(int firstCell, double generatorVolts);
    void AskToMoveMultimeter(const char* prompt);
    void SendLevel();
    void Repaint();
    double PaceMs();

    int m_bFirstTick = 0;
    int m_nNoReading = 0;  // readings without a value in a row during the limiting search
    CPointColours m_colours;
};

}  // namespace gorlimb
