// The instrument link's life as the settings and the switch see it: the link object open now,
// and the settings that replace it.
#pragma once

#include <cstdint>
#include <string>

class CZHFLink;

class CLinkControl {
public:
    virtual ~CLinkControl() = default;

    // The link object; none while the link is off.
    virtual const CZHFLink* Link() const = 0;
    // The settings dialog's OK: the link switch and the port (kept for the next start) as the
    // dialog left them, a new link object, and the averaged readings forgotten.
    virtual void ApplyLinkSettings(int linkOn, const std::string& portName, uint32_t deviceIndex) = 0;
};
