// The readable copy of a coefficient file: every value of the records on a line of its own,
// grouped by instrument and range, written beside the file with the extension ".txt".
#pragma once

#include "include/CoefficientRecords.h"
#include "tagSetup.h"

#include <string>

class CCoefficientText {
public:
    CCoefficientText(const CCoefficientRecords& records, const halvorsk::tagSetup& setup,
                     int deviceNumber);

    // The whole text (UTF-8, "\n" line ends).
    std::string Compose();
    // The text file's path for a coefficient file: the same folder and base name, ".txt".
    static std::string PathFor(const std::string& coefficientFile);
    // Writes the text in code page 1251 with the line ends of a text-mode file, replacing the
    // file only once complete. plat::FileError on failure.
    void Save(const std::string& coefficientFile);

private:
    void Value(double value, const char* label = nullptr);
    void Curve(const halvorsk::tagCALIBR& curve, int firstPoint);
    void MeterSection(int keyIndex, const char* title, const halvorsk::tagCALIBR* curves,
                      const int* order, const char* const (*blocks)[2], int blockCount);
    void VoltmeterSection(const char* title, const halvorsk::tagSELV& record);
    void GeneratorSection(int keyIndex, const char* title, const halvorsk::tagUBRENNOL_F& curves,
                          const char* const* labels);
    void MasterOscillators();

    const CCoefficientRecords& m_records;
    const halvorsk::tagSetup& m_setup;
    int m_nDeviceNumber;
    std::string m_text;
};
