// The receiver's basic sensitivity a ПВЗУ panel's page may start from: the sensitivity check's
// Uч осн, when that check has measured one, offered to the user.
#pragma once

#include <optional>

class CPageProtocolView;

// The voltage in cell 1 of the sensitivity check's cells (protocol type `sensitivityType`, lent
// to the page), when it is above 0 and the user answers Yes to using it (V).
std::optional<double> OfferedBasicSensitivity(const CPageProtocolView& protocol, int sensitivityType);
