// The text copy's sections in the order and with the labels the service staff read them by.
#include "CoefficientText.h"

#include "platform/files.h"
#include "platform/text.h"

using namespace halvorsk;

namespace {

// Indices into the setup's m_szWndKey, whose texts open the section titles.
enum WndKey { kMultimetrN = 0, kMultimetr = 1, kFACGen = 2, kNGen = 4, kSelectV = 7, kZGen = 11 };

const char* const kPointLabels[5] = {"0%", "10%", "20%", "50%", "100%"};

const char* const kHMultBlocks[][2] = {
    {"100мА", "} // 100mA\n"}, {"1A", "} // 1A\n"},       {"10mV", "} // 10mV\n"},
    {"100mV", "} // 100mV\n"}, {"1V", "} // 1V\n"},       {"10V", "} // 10V\n"},
    {"100V", "} // 100V\n"},
};
// Maps a block's place in the text to its curve in the record: block 0, 100 mA, prints curve 5,
// and block 2, 10 mV, prints curve 0. The list must stay as long as kHMultBlocks and the count
// passed to MeterSection.
const int kHMultCurves[] = {5, 6, 0, 1, 2, 3, 4};

const char* const kLMultBlocks[][2] = {
    {"100мА", "} // 100mA\n"}, {"1A", "} // 1A\n"}, {"300mV", "} // 300mV\n"},
    {"3V", "} // 3V\n"},       {"30V", "} // 30V\n"}, {"300V", "} // 300V\n"},
};
const int kLMultCurves[] = {4, 5, 0, 1, 2, 3};
// The negative half of the DC record lies six curves after the positive half, in the same block
// order: 4 becomes 10 and 0 becomes 6.
const int kLMultDCNegativeCurves[] = {10, 11, 6, 7, 8, 9};

const char* const kSelVRanges[5] = {"10mV", "100mV", "1V", "10V", "100V"};
const char* const kSelVBands[4] = {"3100Hz", "1740Hz", "400Hz", "25Hz"};

const char* const kHGenCurves[5] = {"24kHz", "250kHz", "400kHz", "550kHz", "630Hz"};
const char* const kLGenCurves[5] = {"50Hz", "10kHz", "24kHz", "550kHz", "630Hz"};

}  // namespace

CCoefficientText::CCoefficientText(const CCoefficientRecords& records, const tagSetup& setup,
                                   int deviceNumber)
    : m_records(records), m_setup(setup), m_nDeviceNumber(deviceNumber)
{
}

// The text is assigned afresh at the start, so calling this again does not append to an earlier
// result.
std::string CCoefficientText::Compose()
{
    m_text = "\n[Таблица поправочных коэффициентов для Земила ВЧ] дубль\n[Номер Земила - ";
    // Value prints the number as a real and ends the line: instrument 12 appears as 12.0000000,
    // with the closing bracket on the next line.
    Value(m_nDeviceNumber);
    m_text += "]";
    MeterSection(kMultimetr, "] // ВЧ мультиметр\n", m_records.m_HMult.m_Calibr, kHMultCurves,
                 kHMultBlocks, 7);
    MeterSection(kMultimetrN, "] // НЧ мультиметр\n", m_records.m_LMult.m_Calibr, kLMultCurves,
                 kLMultBlocks, 6);
    MeterSection(kMultimetrN, "] // НЧ мультиметр постоянка '+'\n", m_records.m_LMultDC.m_Calibr,
                 kLMultCurves, kLMultBlocks, 6);
    MeterSection(kMultimetrN, "] // НЧ мультиметр постоянка '-'\n", m_records.m_LMultDC.m_Calibr,
                 kLMultDCNegativeCurves, kLMultBlocks, 6);
    VoltmeterSection("] // селективный вольтметр\n", m_records.m_SelV);
    VoltmeterSection("] // широкополосный вольтметр\n", m_records.m_SelVWide);
    GeneratorSection(kFACGen, "] // ВЧ генератор\n", m_records.m_HGen.m_Freq, kHGenCurves);
    GeneratorSection(kNGen, "] // HЧ генератор\n", m_records.m_LGen.m_Freq, kLGenCurves);
    MasterOscillators();
    return m_text;
}

// The width of 10 pads short values so that the columns line up: 1 is printed with one leading
// space, as 1.0000000.
void CCoefficientText::Value(double value, const char* label)
{
    m_text += plat::Format("%10.7f", value);
    if (label)
        m_text += std::string("   //") + label;
    m_text += "\n";
}

void CCoefficientText::Curve(const tagCALIBR& curve, int firstPoint)
{
    // Starting at a later point skips its line but not its label, since the same index picks both.
    for (int i = firstPoint; i < 5; ++i)
        Value(curve.m_dPoint[i], kPointLabels[i]);
}

// The title begins with the bracket that closes the one opened here around the setup's text.
// Nothing checks blockCount against the two arrays, so all three must agree.
void CCoefficientText::MeterSection(int keyIndex, const char* title, const tagCALIBR* curves,
                                    const int* order, const char* const (*blocks)[2], int blockCount)
{
    m_text += "[" + m_setup.m_szWndKey[keyIndex].Text() + title;
    for (int b = 0; b < blockCount; ++b) {
        m_text += std::string("{") + blocks[b][0] + blocks[b][1];
        Curve(curves[order[b]], 0);
    }
}

void CCoefficientText::VoltmeterSection(const char* title, const tagSELV& record)
{
    m_text += "[" + m_setup.m_szWndKey[kSelectV].Text() + title;
    // Five ranges of four bands, each with five frequencies of five points, give 500 values, plus
    // one overload factor for each range.
    for (int r = 0; r < 5; ++r) {
        const tagUBRENNOL_W& range = record.m_Range[r];
        m_text += std::string("{ Предел напряжения ") + kSelVRanges[r] + "} \n";
        Value(range.m_dOverload, "К перегрузки");
        for (int b = 0; b < 4; ++b) {
            m_text += std::string("{ Полоса пропускания ") + kSelVBands[b] + "}\n";
            for (int k = 0; k < 5; ++k) {
                // The heading shows the frequency held in the setup, so the same records can
                // appear under other headings when the setup changes.
                m_text += plat::Format("{%0.3f Гц}\n", double(m_setup.m_dSelVCalibFreq[k]));
                Curve(range.m_Band[b].m_Calibr[k], 0);
            }
        }
    }
}

void CCoefficientText::GeneratorSection(int keyIndex, const char* title, const tagUBRENNOL_F& curves,
                                        const char* const* labels)
{
    m_text += "[" + m_setup.m_szWndKey[keyIndex].Text() + title;
    for (int k = 0; k < 5; ++k) {
        m_text += std::string("{") + labels[k] + "} // \n";
        // Generator curves are printed from point 1, so the 0% value does not appear and each
        // curve takes four lines.
        Curve(curves.m_Calibr[k], 1);
    }
}

void CCoefficientText::MasterOscillators()
{
    m_text += "[" + m_setup.m_szWndKey[kZGen].Text() + "] // задающие генераторы \n";
    // The coefficients are picked by index, not printed in the array's order; the other entries of
    // m_dCoef do not reach the text.
    Value(m_records.m_ZGen.m_dCoef[6], "мультиметры и селективник");
    Value(m_records.m_ZGen.m_dCoef[0], "ВЧ генератора");
    Value(m_records.m_ZGen.m_dCoef[1], "НЧ генератора");
}

std::string CCoefficientText::PathFor(const std::string& coefficientFile)
{
    size_t slash = coefficientFile.find_last_of("/\\");
    size_t dot = coefficientFile.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/file" becomes "a.b/file.txt", while
    // "cfg/12.cfg" becomes "cfg/12.txt". Both kinds of slash are recognised.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return coefficientFile + ".txt";
    return coefficientFile.substr(0, dot) + ".txt";
}

void CCoefficientText::Save(const std::string& coefficientFile)
{
    std::string bytes;
    // The carriage returns are added after the conversion, where each character is a single byte,
    // so a line feed byte can only be a real line end.
    for (char c : plat::ToCp1251(Compose())) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    plat::TempFileBeside file(PathFor(coefficientFile));
    file.Write(bytes);
    file.Commit();
}
