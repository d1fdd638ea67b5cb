// Runs a fuzz target without libFuzzer: every file of the corpus folders, then a bounded number
// of mutations of them drawn from a seeded generator, so a run in CI is repeatable. Takes the
// libFuzzer command line it stands in for: [-runs=N] [-seed=S] folder... A crash saves the input
// that caused it as crash-<seed>-<run> in the working folder before the process dies.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Feeds byte strings one at a time to LLVMFuzzerTestOneInput, which the fuzz target must define.
// main reads the corpus into memory, runs it unchanged, then runs inputs that Mutator builds from
// copies of it. Both kinds pass through RunOne, which leaves the input and its crash file name in
// two globals, where the signal handler finds them. The handlers must be set before the first run,
// and the corpus must stay unchanged while Mutator, which holds a reference to it, is in use.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Input = std::vector<uint8_t>;

constexpr size_t kMaxInputSize = 1 << 20;

// What the signal handler saves: the input being run and its file name.
const Input* g_current = nullptr;
char g_crashName[64] = "crash-input";

void SaveCurrentInput(int signal)
{
    // Null between runs, so a signal raised outside the target leaves no file.
    if (g_current) {
        // Plain open and write may be called in a signal handler; a stream could allocate or lock
        // in a process that has just crashed.
        int fd = ::open(g_crashName, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ssize_t written = ::write(fd, g_current->data(), g_current->size());
            (void)written;
            ::close(fd);
        }
    }
    // With the default action back in place, the raised signal ends the process, and its exit
    // status still names the crash.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void RunOne(const Input& input, unsigned seed, long run)
{
    // Formatted before the target starts, which spares the handler the work. Seed 1 and run 12
    // give crash-1-12.
    std::snprintf(g_crashName, sizeof g_crashName, "crash-%u-%ld", seed, run);
    g_current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    // The input may be a temporary of the caller, so the pointer must not outlive the run.
    g_current = nullptr;
}

std::vector<Input> ReadCorpus(const std::vector<std::string>& folders)
{
    std::vector<std::filesystem::path> files;
    for (const std::string& folder : folders) {
        std::error_code error;
        // A folder that cannot be opened sets the error and gives an empty range, so it is passed
        // over. Subfolders are not entered.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // the same order on every machine, for the seed
    std::vector<Input> corpus;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return corpus;
}

// The mutations libFuzzer starts with: bits, bytes, boundary numbers, inserted, erased,
// repeated and spliced runs.
class Mutator {
public:
    Mutator(unsigned seed, const std::vector<Input>& corpus) : m_random(seed), m_corpus(corpus) {}

    Input Next()
    {
        // A copy, so the corpus stays as read. Without a corpus the mutations start from an empty
        // input.
        Input input = m_corpus.empty() ? Input{} : m_corpus[Below(m_corpus.size())];
        int steps = 1 + static_cast<int>(Below(4));
        for (int i = 0; i < steps; ++i)
            MutateOnce(input);
        // Cut once after the last step, since inserting, repeating and splicing can each lengthen
        // the input.
        if (input.size() > kMaxInputSize)
            input.resize(kMaxInputSize);
        return input;
    }

private:
    // A number from 0 to bound - 1; a bound of 0 gives 0 instead of a division by zero.
    size_t Below(size_t bound) { return bound ? m_random() % bound : 0; }

    void MutateOnce(Input& input)
    {
        // For an empty input Below(1) is 0, so it can only grow, and the other cases may rely on
        // at least one byte. The default case cuts the input to a shorter length, possibly to
        // nothing.
        switch (Below(input.empty() ? 1 : 8)) {
        case 0: InsertBytes(input); break;
        case 1: input[Below(input.size())] ^= static_cast<uint8_t>(1u << Below(8)); break;
        case 2: input[Below(input.size())] = static_cast<uint8_t>(m_random()); break;
        case 3: WriteBoundaryNumber(input); break;
        case 4: EraseRun(input); break;
        case 5: RepeatRun(input); break;
        case 6: Splice(input); break;
        default: input.resize(Below(input.size())); break;
        }
    }

    void InsertBytes(Input& input)
    {
        size_t at = Below(input.size() + 1);
        size_t count = 1 + Below(8);
        Input bytes(count);
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(m_random());
        input.insert(input.begin() + static_cast<long>(at), bytes.begin(), bytes.end());
    }

    void WriteBoundaryNumber(Input& input)
    {
        static const uint32_t kNumbers[] = {0, 1, 0x7F, 0x80, 0xFF, 0xFE, 0x7FFF, 0x8000, 0xFFFF,
                                            0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
        uint32_t number = kNumbers[Below(std::size(kNumbers))];
        // The width is 1, 2 or 4 bytes, written low byte first: 0x8000 in two bytes is 00 80, in
        // one byte just 00. A number that reaches past the end is clipped, so the length never
        // changes.
        size_t width = size_t{1} << Below(3);
        size_t at = Below(input.size());
        for (size_t i = 0; i < width && at + i < input.size(); ++i)
            input[at + i] = static_cast<uint8_t>(number >> (8 * i));
    }

    void EraseRun(Input& input)
    {
        size_t at = Below(input.size());
        // The run stays inside the input: with 10 bytes and at = 7, count is 1 to 3.
        size_t count = 1 + Below(std::min<size_t>(input.size() - at, 64));
        input.erase(input.begin() + static_cast<long>(at), input.begin() + static_cast<long>(at + count));
    }

    void RepeatRun(Input& input)
    {
        size_t at = Below(input.size());
        size_t count = 1 + Below(std::min<size_t>(input.size() - at, 64));
        // Copied out first, because a vector cannot insert a range of its own elements.
        Input run(input.begin() + static_cast<long>(at), input.begin() + static_cast<long>(at + count));
        size_t to = Below(input.size() + 1);
        input.insert(input.begin() + static_cast<long>(to), run.begin(), run.end());
    }

    void Splice(Input& input)
    {
        if (m_corpus.empty())
            return;
        const Input& other = m_corpus[Below(m_corpus.size())];
        // A head of this input is joined to a tail of another. Keeping 3 bytes and taking an
        // 8-byte input from 5 gives 6 bytes; either part may be empty.
        size_t keep = Below(input.size() + 1);
        size_t from = Below(other.size() + 1);
        input.resize(keep);
        input.insert(input.end(), other.begin() + static_cast<long>(from), other.end());
    }

    std::mt19937 m_random;
    const std::vector<Input>& m_corpus;
};

}  // namespace

int main(int argc, char** argv)
{
    long runs = 1000;
    unsigned seed = 1;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("-runs=", 0) == 0)
            runs = std::stol(arg.substr(6));
        else if (arg.rfind("-seed=", 0) == 0)
            seed = static_cast<unsigned>(std::stoul(arg.substr(6)));
        else if (arg.rfind("-", 0) != 0)
            folders.push_back(arg);
    }
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, SaveCurrentInput);

    std::vector<Input> corpus = ReadCorpus(folders);
    // A wrong folder name ends here as a failure instead of passing as a run that tested nothing.
    if (corpus.empty()) {
        std::fprintf(stderr, "no seed inputs in the corpus folders\n");
        return 1;
    }
    long run = 0;
    for (const Input& input : corpus)
        RunOne(input, seed, run++);
    // Run numbers go on from the corpus: after 10 files the first mutation is run 10.
    Mutator mutator(seed, corpus);
    for (long i = 0; i < runs; ++i)
        RunOne(mutator.Next(), seed, run++);
    std::printf("%zu seed inputs and %ld mutations (seed %u) run\n", corpus.size(), runs, seed);
    return 0;
}
