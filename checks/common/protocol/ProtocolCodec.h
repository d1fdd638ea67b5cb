// The form of a protocol file behind Load and Save. Most programs keep the cell table
// (CCellTableCodec); a program with a file of its own form brings its own codec.
#pragma once

namespace plat {
class Archive;
}
class ProtocolData;

class CProtocolCodec {
public:
    enum class Result {
        ok,
        otherVersion,  // a whole file of another version: the program may convert it
        damaged,       // cut short, or a length the file cannot hold
    };

    virtual ~CProtocolCodec() = default;
    // Reads a whole file into `table`; `foundVersion` is the version the file gave.
    virtual Result Read(plat::Archive& ar, int expectedVersion, ProtocolData& table,
                        int& foundVersion) const = 0;
    virtual void Write(plat::Archive& ar, int version, const ProtocolData& table) const = 0;
};
