// One USB instrument of the device list the link gives the host's set-up dialog.
#pragma once

#include <cstddef>
#include <cstdint>

struct DEVICE_NODE {
    uint32_t dwDeviceNum;     // the number in the serial number "ZHF%lu"
    uint32_t dwIndex;         // the device's list index
    uint32_t dwReserved;      // always 0
    int bSerialNumber;        // 1: the number is valid; 0: empty serial number, description read
    int bOpen;                // 1: the device this link has open
    char szSerialNumber[64];
    char szDescription[64];   // only when the serial number is empty
};
static_assert(sizeof(DEVICE_NODE) == 148);
static_assert(offsetof(DEVICE_NODE, szSerialNumber) == 20 && offsetof(DEVICE_NODE, szDescription) == 84);
