// The device profile's reader: each line parsed into its kind, or refused with its number.
#include "emulator/DeviceProfile.h"

#include "platform/plugin.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using namespace device;

// Turns the text of a device profile into layers of typed lines and a list of wiring lines. Read
// cuts the comment off each line, opens a layer at each section heading, and gives device lines to
// ReadDeviceLine, which chooses a reader by the first word; the rest are tried on a scratch
// CWiring. The readers share a Words cursor whose failure sticks, so they read on without checking
// and are judged once at the end. The layers and wiring are stored after the whole text has
// passed, so a refused profile leaves the earlier one in place.
const char* const kSignalSources[] = {"hf", "lf", "dc", "ext", "cal", "far", "tx"};
const char* const kMeterInputs[] = {"lf-u", "lf-i", "hf-u", "hf-i", "selv"};
// One day, 86,400,000 ms, which still fits the int that Words::Whole takes and returns.
constexpr int64_t kLongestDelayMs = 24 * 3600 * 1000;
constexpr size_t kLongestName = 64;

bool OneOf(const std::string& word, const auto& names)
{
    return std::find(std::begin(names), std::end(names), word) != std::end(names);
}

bool IsNumber(const std::string& word)
{
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    // The whole word must be used up, so "10ms" is no number. The empty word needs its own test,
    // as there the end is reached at once. "inf" and "nan" pass here and are refused by
    // Words::Number.
    return !word.empty() && *end == '\0';
}

// A point of the device: a name that starts with a letter and is neither a source nor a meter
// input.
bool IsDevicePoint(const std::string& word)
{
    // Taken as unsigned because isalpha is undefined for negative values. Bytes from 0x80 on let a
    // name start with a non-ASCII letter in UTF-8; the length limit counts bytes, not letters.
    const unsigned char first = word.empty() ? 0 : static_cast<unsigned char>(word[0]);
    return (std::isalpha(first) || first >= 0x80) && word.size() <= kLongestName && !OneOf(word, kSignalSources)
        && !OneOf(word, kMeterInputs);
}

// What a path, a load or a contact takes its level from.
bool IsSignal(const std::string& word) { return OneOf(word, kSignalSources) || IsDevicePoint(word); }

// The words of one line, taken from the front; every read fails once one has failed.
class Words {
public:
    explicit Words(const std::string& text)
    {
        std::istringstream in(text);
        for (std::string word; in >> word;)
            m_words.push_back(word);
    }
    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_at >= m_words.size(); }
    bool Next(const char* word) const { return !AtEnd() && m_words[m_at] == word; }
    bool NextIsNumber() const { return !AtEnd() && IsNumber(m_words[m_at]); }
    std::string Word()
    {
        if (!AtEnd())
            return m_words[m_at++];
        Fail();
        return {};
    }
    // Moves on only when the word matches; otherwise nothing is consumed and nothing fails, which
    // is how optional words are tried.
    bool Take(const char* word) { return Next(word) && (++m_at, true); }
    // A finite number at least `least`.
    double Number(double least = -HUGE_VAL)
    {
        const std::string word = Word();
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        // The finite test also catches a number too large for a double, which strtod returns as
        // infinity.
        if (word.empty() || *end != '\0' || !std::isfinite(value) || value < least)
            Fail();
        return value;
    }
    int Whole(int least, int most)
    {
        const double value = Number(least);
        // "3.0" passes as 3, "2.5" fails.
        if (value > most || value != std::floor(value))
            Fail();
        // Converted only if all went well, since casting a double outside int's range is
        // undefined.
        return m_ok ? int(value) : 0;
    }
    // Pairs while numbers follow: the first of each above 0 when `positiveFirst`, the first
    // not negative and the second not negative unless `signedSecond`; at least one.
    Points Pairs(bool positiveFirst, bool signedSecond = false)
    {
        Points points;
        do {
            // Declarators are evaluated left to right, so x takes the first word and y the second.
            // An odd count of numbers, as in "1 2 3", fails on the missing partner.
            const double x = Number(0), y = Number(signedSecond ? -HUGE_VAL : 0);
            if (positiveFirst && x <= 0)
                Fail();
            points.emplace_back(x, y);
        } while (m_ok && NextIsNumber());
        // Points must ascend for interpolation, but a profile may list them in any order: "100 1
        // 50 0.5" becomes (50, 0.5), (100, 1).
        std::sort(points.begin(), points.end());
        return points;
    }
    void Fail() { m_ok = false; }

private:
    std::vector<std::string> m_words;
    size_t m_at = 0;
    bool m_ok = true;
};

Condition ReadCondition(Words& words)
{
    Condition when;
    when.whileOn = words.Take("while");
    // With neither word nothing is consumed, and relay stays -1 and the signal empty: no
    // condition.
    if (when.whileOn || words.Take("unless")) {
        // Tried before a signal's name, so a device point called "relay" cannot serve as a
        // condition's signal.
        if (words.Take("relay")) {
            when.relay = words.Whole(0, 1);
            return when;
        }
        when.signal = words.Word();
        if (!IsSignal(when.signal) || !words.Take("above"))
            words.Fail();
        when.level = words.Number();
    }
    return when;
}

std::vector<Stage> ReadStages(Words& words)
{
    std::vector<Stage> stages;
    // Stages are kept in the order written. The first word that starts none ends the list and is
    // left for the condition.
    while (words.Ok()) {
        if (words.Take("gain"))
            stages.push_back({Stage::gain, words.Number(), {}});
        else if (words.Take("limit"))
            stages.push_back({Stage::limit, words.Number(0), {}});
        else if (words.Take("response"))
            stages.push_back({Stage::response, 0, words.Pairs(true)});
        else if (words.Take("series")) {
            stages.push_back({Stage::series, words.Number(0), {}});
            // Number(0) lets 0 through, so a series resistance of 0 has to be refused separately.
            if (stages.back().value <= 0)
                words.Fail();
        } else
            break;
    }
    return stages;
}

Delays ReadDelays(Words& words)
{
    Delays delays;
    if (words.Take("delay")) {
        // One number serves both ways: "delay 20" gives 20 and 20, "delay 20 50" picks up after 20
        // and drops out after 50.
        delays.pickMs = delays.dropMs = words.Whole(0, kLongestDelayMs);
        if (words.NextIsNumber())
            delays.dropMs = words.Whole(0, kLongestDelayMs);
    }
    return delays;
}

bool ReadRest(Words& words)
{
    if (words.Take("closed"))
        return true;
    // The result does not matter, as open is the default, but the word must be consumed or
    // ReadDeviceLine would find it left over and refuse the line.
    words.Take("open");
    return false;
}

Kind ReadPath(Words& words, std::string& target)
{
    Path path;
    path.from = words.Word();
    target = words.Word();
    // Meter inputs are ends, not sources, and sources such as "hf" or "tx" cannot be fed. A path
    // from a point to itself is refused too.
    if (!IsSignal(path.from) || !(OneOf(target, kMeterInputs) || IsDevicePoint(target)) || path.from == target)
        words.Fail();
    path.stages = ReadStages(words);
    path.when = ReadCondition(words);
    return path;
}

Kind ReadPoint(Words& words, std::string& target)
{
    Point point;
    target = words.Word();
    if (!OneOf(target, kMeterInputs))
        words.Fail();
    // The level may be negative; with no frequency after it the point is a direct level at 0 Hz.
    point.level = words.Number();
    if (words.NextIsNumber())
        point.frequency = words.Number(0);
    point.when = ReadCondition(words);
    return point;
}

Kind ReadLoad(Words& words, std::string& target)
{
    Load load;
    load.from = words.Word();
    target = words.Word();
    // A load is seen as a current, so its target must be one of the two ammeter inputs.
    if (!IsSignal(load.from) || (target != "lf-i" && target != "hf-i"))
        words.Fail();
    if (words.Take("resistance")) {
        load.kind = Load::resistance;
        const double r = words.Number(0);
        if (r <= 0)
            words.Fail();
        load.points = {{0.0, r}};
    } else if (words.Take("impedance")) {
        load.kind = Load::impedance;
        load.points = words.Pairs(true);
        // Pairs accepts a second value of 0, which an impedance's size must not be.
        if (std::any_of(load.points.begin(), load.points.end(), [](const auto& p) { return p.second <= 0; }))
            words.Fail();
        if (words.Take("phase")) {  // a passive impedance: between −90° and 90°
            // The second value is signed here, so that capacitive angles can be given.
            load.phase = words.Pairs(true, true);
            if (std::any_of(load.phase.begin(), load.phase.end(), [](const auto& p) { return std::fabs(p.second) > 90; }))
                words.Fail();
        }
    } else if (words.Take("current")) {
        load.kind = Load::current;
        // The first value may be 0 here, unlike a frequency: a curve of current by level can start
        // at the origin.
        load.points = words.Pairs(false);
    } else
        words.Fail();
    load.when = ReadCondition(words);
    return load;
}

Kind ReadTransmitter(Words& words, std::string& target)
{
    // The line names no target; the transmitter's is fixed.
    target = "tx";
    Transmitter transmitter;
    transmitter.level = words.Number(0);
    transmitter.frequency = words.Number(0);
    transmitter.when = ReadCondition(words);
    return transmitter;
}

Kind ReadContact(Words& words, std::string& target)
{
    Contact contact;
    target = InputTarget(words.Whole(0, 15));
    // The signal part may be left out: "contact 3 closed" makes an input that stays in its resting
    // state. For the same reason a signal named "delay", "open" or "closed" cannot be used here.
    if (!words.AtEnd() && !words.Next("delay") && !words.Next("open") && !words.Next("closed")) {
        contact.signal = words.Word();
        if (!IsSignal(contact.signal))
            words.Fail();
        // Without a "release" the two levels are equal and the contact has no hysteresis.
        contact.trip = contact.release = words.Number(0);
        if (contact.trip <= 0)
            words.Fail();
        // The options are taken in a fixed order: band, below, release, pulse. One out of place
        // stays unread and the line is refused.
        if (words.Take("band")) {
            contact.low = words.Number(0);
            contact.high = words.Number(contact.low);
        }
        contact.below = words.Take("below");
        if (words.Take("release"))
            contact.release = words.Number(0);
        // The release must lie on the far side of the trip: at or under it for a normal contact
        // (10 and 8), at or over it for "below" (10 and 12). Otherwise a level between them would
        // make the contact flip at each evaluation.
        if (contact.below ? contact.release < contact.trip : contact.release > contact.trip)
            words.Fail();
        // At least 1 ms, as 0 stands for no pulse.
        if (words.Take("pulse"))
            contact.pulseMs = words.Whole(1, kLongestDelayMs);
    }
    contact.delays = ReadDelays(words);
    contact.restClosed = ReadRest(words);
    return contact;
}

// A command decoder: a contact on one band about each of its one or two tones.
Kind ReadCommand(Words& words, std::string& target)
{
    Contact contact;
    target = InputTarget(words.Whole(0, 15));
    contact.signal = words.Word();
    if (!IsSignal(contact.signal))
        words.Fail();
    contact.trip = contact.release = words.Number(0);
    std::vector<double> tones = {words.Number(0)};
    if (words.NextIsNumber())
        tones.push_back(words.Number(0));
    if (!words.Take("width"))
        words.Fail();
    const double width = words.Number(0);
    if (contact.trip <= 0 || width <= 0)
        words.Fail();
    // The width is centred on the tone: 1000 Hz with width 100 gives 950 to 1050 Hz. A second tone
    // of 1200 Hz gets 1150 to 1250 Hz as a further band.
    contact.low = tones.front() - width / 2;
    contact.high = tones.front() + width / 2;
    if (tones.size() > 1)
        contact.alsoBands = {{tones.back() - width / 2, tones.back() + width / 2}};
    contact.delays = ReadDelays(words);
    contact.restClosed = ReadRest(words);
    return contact;
}

Kind ReadFollower(Words& words, std::string& target)
{
    Follower follower;
    const int input = words.Whole(0, 15);
    target = InputTarget(input);
    follower.relay = words.Take("relay");
    if (!follower.relay && !words.Take("input"))
        words.Fail();
    follower.index = follower.relay ? words.Whole(0, 1) : words.Whole(0, 15);
    follower.delays = ReadDelays(words);
    follower.restClosed = ReadRest(words);
    // An input follows another only after some time, so that a ring of them cannot race.
    if (!follower.relay && (follower.index == input || follower.delays.pickMs < 1 || follower.delays.dropMs < 1))
        words.Fail();
    return follower;
}

Kind ReadDiscriminator(Words& words, std::string& target)
{
    Discriminator discriminator;
    discriminator.from = words.Word();
    target = words.Word();
    if (!IsSignal(discriminator.from) || !(OneOf(target, kMeterInputs) || IsDevicePoint(target))
        || discriminator.from == target)
        words.Fail();
    // Frequencies must be above 0, while the voltages may have either sign.
    discriminator.points = words.Pairs(true, true);
    discriminator.when = ReadCondition(words);
    return discriminator;
}

Kind ReadNoise(Words& words, std::string& target)
{
    Noise noise;
    target = words.Word();
    if (!OneOf(target, kMeterInputs) && !IsDevicePoint(target))
        words.Fail();
    noise.density = words.Number(0);
    noise.low = words.Number(0);
    noise.high = words.Number(noise.low);
    // Number(noise.low) still lets the two bounds be equal; a floor of noise needs some width.
    if (noise.high <= noise.low)
        words.Fail();
    if (words.Take("tone")) {
        noise.toneLevel = words.Number(0);
        noise.toneFrequency = words.Number(0);
    }
    noise.when = ReadCondition(words);
    return noise;
}

// The device line of that kind; false for a wiring line.
bool IsDeviceKind(const std::string& kind, Words words)
{
    if (kind == "load") {  // the wiring's load on the HF generator starts with a number
        // Skips the word "load" itself. Words comes by value, so looking ahead here does not move
        // a caller's cursor. "load 50" goes to the wiring, "load hf lf-i" to the device.
        words.Word();
        return !words.NextIsNumber();
    }
    return kind == "path" || kind == "point" || kind == "transmitter" || kind == "contact" || kind == "follow"
        || kind == "discriminator" || kind == "command" || kind == "noise";
}

bool ReadDeviceLine(const std::string& text, Line& line)
{
    Words words(text);
    // The last branch takes any other word for a follower, so IsDeviceKind must have accepted the
    // line first.
    const std::string kind = words.Word();
    if (kind == "path")
        line.kind = ReadPath(words, line.target);
    else if (kind == "point")
        line.kind = ReadPoint(words, line.target);
    else if (kind == "load")
        line.kind = ReadLoad(words, line.target);
    else if (kind == "transmitter")
        line.kind = ReadTransmitter(words, line.target);
    else if (kind == "contact")
        line.kind = ReadContact(words, line.target);
    else if (kind == "discriminator")
        line.kind = ReadDiscriminator(words, line.target);
    else if (kind == "command")
        line.kind = ReadCommand(words, line.target);
    else if (kind == "noise")
        line.kind = ReadNoise(words, line.target);
    else
        line.kind = ReadFollower(words, line.target);
    // Leftover words refuse the line too, which catches a misspelled option: no reader takes it,
    // so it is still there at the end.
    return words.Ok() && words.AtEnd();
}

// The resting state of a contact or follower; false for the other kinds.
bool RestsClosed(const Kind& kind, bool& closed)
{
    if (const auto* contact = std::get_if<Contact>(&kind))
        return closed = contact->restClosed, true;
    if (const auto* follower = std::get_if<Follower>(&kind))
        return closed = follower->restClosed, true;
    return false;
}

// The lines that drive one input in one layer rest alike: the input leaves that state while any
// of them is picked up.
bool RestsAsTheOthers(const std::vector<Line>& layer, const Line& line)
{
    bool closed = false, other = false;
    if (!RestsClosed(line.kind, closed))
        return true;
    // RestsClosed fills `other`, so it must run before the comparison. Only lines of the same
    // layer count, since a higher layer's lines to a target replace the lower ones.
    return std::none_of(layer.begin(), layer.end(), [&](const Line& l) {
        return l.target == line.target && RestsClosed(l.kind, other) && other != closed;
    });
}

std::string Trimmed(const std::string& text)
{
    // '\r' counts as blank because ReadFile opens in binary mode, where lines ending in CR LF keep
    // it.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

const char* UsageOf(const std::string& kind)
{
    if (kind == "path")
        return "path FROM TO [gain G | response F G... | limit L | series R]... [while|unless relay R|SIGNAL above LEVEL]";
    if (kind == "point")
        return "point METER LEVEL [FREQUENCY] [while|unless relay R|SIGNAL above LEVEL]";
    if (kind == "load")
        return "load FROM lf-i|hf-i resistance R | impedance F Z... [phase F DEGREES...] | current U I..."
               " [while|unless relay R|SIGNAL above LEVEL]";
    if (kind == "transmitter")
        return "transmitter LEVEL FREQUENCY [while|unless relay R|SIGNAL above LEVEL]";
    if (kind == "discriminator")
        return "discriminator FROM TO F V [F V]... [while|unless relay R|SIGNAL above LEVEL]";
    if (kind == "noise")
        return "noise TO DENSITY LOW HIGH [tone LEVEL FREQUENCY] [while|unless relay R|SIGNAL above LEVEL]";
    if (kind == "contact")
        return "contact INPUT [SIGNAL TRIP [band LOW HIGH] [below] [release LEVEL] [pulse MS]] [delay PICK [DROP]]"
               " [open|closed],"
               " resting as the input's other lines";
    if (kind == "command")
        return "command INPUT SIGNAL TRIP TONE [TONE] width W [delay PICK [DROP]] [open|closed],"
               " resting as the input's other lines";
    return "follow INPUT relay R|input N [delay PICK [DROP]] [open|closed], resting as the input's other lines";
}

// A line whose condition is its own output's level could never settle.
bool HangsOnItself(const Line& line)
{
    return std::visit(
        [&](const auto& kind) {
            // Chosen at compile time: kinds without a `when`, the contacts and followers, give
            // false without the member being named.
            if constexpr (requires { kind.when; })
                return !kind.when.signal.empty() && kind.when.signal == line.target;
            else
                return false;
        },
        line.kind);
}

}  // namespace

bool CDeviceProfile::Read(const std::string& text, std::string& error)
{
    // The first layer has no name and takes the lines before any section heading; it is the device
    // at rest.
    std::vector<Layer> layers{Layer{}};
    std::vector<std::string> wiringLines;
    CWiring scratch;
    std::istringstream in(text);
    int number = 0;
    const auto refuse = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank lines and comments are skipped, so messages give the line's place
        // in the file.
        ++number;
        const std::string content = Trimmed(raw.substr(0, raw.find('#')));
        if (content.empty())
            continue;
        if (content.front() == '[') {
            // The closing bracket is left out of the length only if present: "[abc]" gives "abc",
            // and a lone "[" gives an empty name, refused below.
            const std::string name = Trimmed(content.substr(1, content.size() - 1 - (content.back() == ']')));
            // '-' is kept free because CDeviceModel::Select reads it as taking a section off.
            if (content.back() != ']' || name.empty() || name.front() == '-')
                return refuse("a section is \"[NAME]\", the name not starting with '-'");
            if (std::any_of(layers.begin(), layers.end(), [&](const Layer& l) { return l.name == name; }))
                return refuse("section [" + name + "] stands twice");
            layers.push_back({name, {}});
            continue;
        }
        const std::string kind = Words(content).Word();
        if (!IsDeviceKind(kind, Words(content))) {
            // Wiring lines are kept in one list without their section and applied together, so one
            // inside a section could not be switched with it.
            if (layers.size() > 1)
                return refuse("a wiring line belongs before the first section: " + content);
            if (!scratch.Parse(content))
                return refuse("not a line of the profile: " + content);
            wiringLines.push_back(content);
            continue;
        }
        Line line;
        line.number = number;
        // ReadDeviceLine must come first, as it fills the line that RestsAsTheOthers compares with
        // the earlier ones of its layer.
        if (!ReadDeviceLine(content, line) || !RestsAsTheOthers(layers.back().lines, line))
            return refuse(std::string("expected ") + UsageOf(kind) + ": " + content);
        if (HangsOnItself(line))
            return refuse("a line's condition is on its own output " + line.target + ": " + content);
        layers.back().lines.push_back(std::move(line));
    }
    m_layers = std::move(layers);
    m_wiring = std::move(wiringLines);
    return true;
}

bool CDeviceProfile::ReadFile(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (Read(text, error))
        return true;
    // Read's message has just the line number; the path goes before it.
    error = path + ": " + error;
    return false;
}

std::string CDeviceProfile::InstalledPath(const std::string& name)
{
    // No separator is added, so the program folder has to end with one.
    return plat::ProgramFolder() + "devices/" + name + ".txt";
}

const CDeviceProfile::Layer* CDeviceProfile::Section(const std::string& name) const
{
    // Starts at 1, so the unnamed first layer cannot be selected. The pointer returned goes into
    // m_layers and does not outlast the next successful Read.
    for (size_t i = 1; i < m_layers.size(); ++i)
        if (m_layers[i].name == name)
            return &m_layers[i];
    return nullptr;
}

uint16_t CDeviceProfile::DrivenInputs() const
{
    uint16_t inputs = 0;
    // Sections count whether selected or not, so the mask stays the same through every selection.
    // A line to "input 3" sets bit 3, value 8.
    for (const Layer& layer : m_layers)
        for (const Line& line : layer.lines)
            for (int n = 0; n < 16; ++n)
                if (line.target == InputTarget(n))
                    inputs |= uint16_t(1u << n);
    return inputs;
}

void CDeviceProfile::ApplyWiring(CWiring& wiring) const
{
    // The result can be ignored: Read kept only lines that a scratch wiring had accepted, and they
    // are applied in the same order.
    for (const std::string& line : m_wiring)
        wiring.Parse(line);
}
