// The frequencies of the table procedure as its list shows them: each item a display text
// ("%7.3f" and "Гц", "кГц" or "МГц") and its frequency as a whole number, kept sorted by that
// number, no two items with the same text, only frequencies inside the pair's band (which never
// holds 0 Hz or less). The table
// step shows this list; loading a file merges into it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace measurement {

struct FrequencyListOptions {
    // The item number holds thousandths of a hertz instead of whole hertz.
    bool thousandths = false;
    // Told of a frequency left out for being below (true) or above the bounds.
    std::function<void(double hz, bool below)> outOfBand;
};

class CFrequencyList {
public:
    struct Item {
        std::string text;  // UTF-8
        int64_t data;      // Hz truncated (or thousandths of Hz)
    };

    explicit CFrequencyList(FrequencyListOptions options = {}) : m_options(options) {}

    void SetBounds(double minHz, double maxHz);
    // Adds the frequency unless it is outside the bounds or its text is already listed;
    // true when it was added.
    bool Add(double hz);
    // The same with the text given: the number as typed with the unit chosen.
    bool Add(double hz, const std::string& text);
    void Remove(size_t index);
    void Clear() { m_items.clear(); }

    const std::vector<Item>& Items() const { return m_items; }
    bool Empty() const { return m_items.empty(); }
    // The frequency the item stands for, Hz.
    double Hz(const Item& item) const;
    std::vector<double> Frequencies() const;

    // The text an item shows for the frequency.
    static std::string DisplayText(double hz);
    // The frequency typed in the entry field with the unit line chosen (0 Гц, 1 кГц, 2 МГц).
    static double EntryHz(double value, int unit);
    // The text a label edit starts from: the item's frequency in Hz, "%8.3f".
    std::string EditText(const Item& item) const;

    // Adds the frequencies of a table file (the list kept, the bounds and duplicates applied).
    // Gives the message to show for a file that is no table (a device, a FIFO or a folder among
    // them); a file that cannot be read adds nothing and gives no message.
    std::string MergeFile(const std::string& path, const std::string& key);

private:
    bool Listed(const std::string& text) const;
    void Sort();

    FrequencyListOptions m_options;
    double m_dMin = 0.0;
    double m_dMax = 0.0;
    std::vector<Item> m_items;
};

}  // namespace measurement
