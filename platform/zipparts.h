// A zip file as its named parts in their order, read whole into memory and written back whole:
// the container of Office Open XML documents. Sizes are bounded so that a damaged or hostile
// file is refused, never unpacked without limit.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace plat {

struct ZipPart {
    std::string name;
    std::string data;
};

class ZipParts {
public:
    static constexpr size_t kMaxPartSize = 64u << 20;
    static constexpr size_t kMaxTotalSize = 256u << 20;
    static constexpr size_t kMaxParts = 10000;

    // The parts of the zip held in `bytes`; false with a reason in `error` when it is no
    // readable zip, a part is damaged or the limits are passed.
    bool Read(const std::string& bytes, std::string& error);
    // The zip of the parts, each deflated, in their order; empty on failure.
    std::string Write(std::string& error) const;

    const std::vector<ZipPart>& Parts() const { return m_parts; }
    // A part added after the others.
    void Add(std::string name, std::string data) { m_parts.push_back({std::move(name), std::move(data)}); }
    // The part of this name, or nullptr.
    ZipPart* Find(const std::string& name);
    const ZipPart* Find(const std::string& name) const;

private:
    std::vector<ZipPart> m_parts;
};

}  // namespace plat
