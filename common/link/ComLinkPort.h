// The link's exchanges on a COM port: the port opened by its name and configured with the
// settings kept in the registry (the defaults without a key), held until the object ends. A
// started read or write goes on across waits that ran out, as an overlapped transfer does.
#pragma once

#include "common/link/LinkPort.h"
#include "platform/serial.h"

class CComLinkPort : public CLinkPort {
public:
    explicit CComLinkPort(std::string portName);

    // The port's name ("NAME") and its settings block under the key's "PORT" subkey; a value
    // missing or of the wrong type or size is written with its default.
    Opening ReadSettings(plat::HKEY root, const char* subKey) override;
    Opening Open(uint32_t usbIndex) override;
    std::string Name() const override { return m_strName; }
    int LastError() const override { return m_hCom.LastError(); }

    void StartRead(uint8_t* dest, uint32_t n) override;
    void StartWrite(const uint8_t* src, uint32_t n) override;
    Wait WaitWrite(uint32_t timeoutMs) override;
    Wait WaitRead(uint32_t timeoutMs) override;
    void Purge() override;

    // The settings block with every default.
    static plat::DCB DefaultDcb();

protected:
    uint32_t ReadWithin(uint8_t* dest, uint32_t n, uint32_t ms) override;

private:
    static void reestrRWstring(plat::HKEY key, const char* name, const char* byDefault, std::string& value);
    static void reestrRWdword(plat::HKEY key, const char* name, uint32_t byDefault, uint32_t& value);

    std::string m_strName;
    plat::DCB m_dcb;
    plat::SerialPort m_hCom;
    uint8_t* m_readAt = nullptr;
    uint32_t m_readLeft = 0;
    const uint8_t* m_writeAt = nullptr;
    uint32_t m_writeLeft = 0;
};
