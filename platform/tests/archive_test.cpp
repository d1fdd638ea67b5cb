// The archive's bytes: numbers, string prefixes at their boundaries, the Unicode form,
// counts, short reads, the object form with its tags, whole files, and a bounded run of
// random and mutated inputs.
#include "platform/archive.h"

#include "archive_samples.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace archive_test {

using archive_samples::FreeLoaded;
using archive_samples::CNodeZ;
using archive_samples::CPointZ;
using Bytes = std::vector<uint8_t>;

// Taking int lets character literals and numbers mix in one list. Each value should lie in 0 to
// 255, because the conversion to a byte silently keeps the low eight bits.
Bytes B(std::initializer_list<int> bytes) { return Bytes(bytes.begin(), bytes.end()); }

// There is no range check, so n must not exceed the size of the input.
Bytes Head(const Bytes& bytes, size_t n) { return Bytes(bytes.begin(), bytes.begin() + n); }

// The first argument is a copy, which is what lets shared constants such as kPoint5 be extended
// without being changed.
Bytes Cat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}


// Runs one read over the input and returns the cause of its ArchiveError, or none when nothing was
// thrown. Other exception types pass through and fail the test. It also checks that the error
// carries the name given to the archive.
plat::ArchiveError::Cause FailureOf(const Bytes& input, const std::function<void(plat::Archive&)>& read)
{
    plat::Archive ar(input, "x.cfg");
    try {
        read(ar);
    } catch (const plat::ArchiveError& e) {
        EXPECT_EQ(e.fileName(), "x.cfg");
        return e.cause();
    }
    return plat::ArchiveError::none;
}

TEST(Archive, NumbersAreLittleEndian)
{
    plat::Archive ar;
    ar << int16_t(-2) << uint32_t(0x12345678) << 1.0 << 1.5f << int64_t(-1) << true << uint8_t(0xAB);
    // In order: two bytes of -2, four of 0x12345678 with the lowest first, eight of 1.0, four of
    // 1.5f, eight of -1, then one each for the bool and the byte, 28 in all.
    Bytes expected = B({0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F,
                        0x00, 0x00, 0xC0, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                        0x01, 0xAB});
    EXPECT_EQ(ar.Bytes(), expected);

    // Numbers carry no type marks in the archive, so they must be read back with the same types in
    // the same order.
    plat::Archive in(expected);
    int16_t a; uint32_t b; double c; float d; int64_t e; bool f; uint8_t g;
    in >> a >> b >> c >> d >> e >> f >> g;
    EXPECT_EQ(a, -2); EXPECT_EQ(b, 0x12345678u); EXPECT_EQ(c, 1.0); EXPECT_EQ(d, 1.5f);
    EXPECT_EQ(e, -1); EXPECT_TRUE(f); EXPECT_EQ(g, 0xAB);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(Archive, StringLengthPrefixesAtTheirBoundaries)
{
    struct Case { size_t length; Bytes prefix; };
    // One byte holds lengths up to 254. From 255 on, 0xFF announces a 16-bit length, used up to
    // 65533. The word 0xFFFE would mark the Unicode form, so 65534 already takes the 32-bit length
    // behind 0xFF 0xFF 0xFF. For 70000, which is 0x11170, the last four bytes are 70 11 01 00.
    const Case cases[] = {
        {0, B({0x00})},
        {254, B({0xFE})},
        {255, B({0xFF, 0xFF, 0x00})},
        {65533, B({0xFF, 0xFD, 0xFF})},
        {65534, B({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, B({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        // Cyrillic letters: the length counts code page 1251 bytes, not UTF-8 ones.
        std::string text;
        for (size_t i = 0; i < c.length; ++i)
            text += i % 2 ? "ж" : "z";
        plat::Archive ar;
        ar << text;
        // With 70000 letters the text takes 105000 bytes in UTF-8, while the archive must hold 7 +
        // 70000.
        ASSERT_EQ(ar.Bytes().size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Head(ar.Bytes(), c.prefix.size()), c.prefix) << c.length;
        // An empty string has no letter to look at. In the others, the second letter is the first
        // Cyrillic one, hence the + 1 below.
        if (c.length) {
            EXPECT_EQ(ar.Bytes()[c.prefix.size() + 1], 0xE6);  // 'ж' in code page 1251
        }
        plat::Archive in(ar.Bytes());
        EXPECT_EQ(in.ReadString(), text) << c.length;
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(Archive, UnicodeFormIsReadAsUtf8)
{
    // After the three marker bytes comes the length, 4, counted in UTF-16 code units rather than
    // bytes. Each unit then follows low byte first, so 12 04 is 0x0412, the letter 'В'.
    Bytes shortForm = B({0xFF, 0xFE, 0xFF, 0x04, 0x12, 0x04, 0x4B, 0x04, 0x3A, 0x04, 0x3B, 0x04});
    plat::Archive a(shortForm);
    EXPECT_EQ(a.ReadString(), "Выкл");

    // The marker, then the 3-byte prefix counting 300 UTF-16 code units.
    Bytes longForm = B({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01});
    // The prefix 2C 01 is 0x012C, or 300, so exactly that many units have to follow.
    for (int i = 0; i < 300; ++i)
        longForm = Cat(longForm, B({0x16, 0x04}));  // 'Ж'
    plat::Archive b(longForm);
    std::string text = b.ReadString();
    // Each 'Ж' takes two bytes in UTF-8, so 300 units become 600 bytes, and the four bytes
    // compared next are two letters.
    EXPECT_EQ(text.size(), 600u);
    EXPECT_EQ(text.substr(0, 4), "ЖЖ");
    EXPECT_EQ(b.Remaining(), 0u);
}

TEST(Archive, CountsAtTheirBoundaries)
{
    struct Case { uint32_t count; Bytes bytes; };
    // A count fits in one word up to 0xFFFE. The word 0xFFFF announces a 32-bit count, so the
    // value 0xFFFF itself already needs the long form.
    const Case cases[] = {
        {0, B({0x00, 0x00})},
        {0xFFFE, B({0xFE, 0xFF})},
        {0xFFFF, B({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {0x10000, B({0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        plat::Archive ar;
        ar.WriteCount(c.count);
        EXPECT_EQ(ar.Bytes(), c.bytes) << c.count;
        plat::Archive in(c.bytes);
        EXPECT_EQ(in.ReadCount(), c.count);
    }
}

TEST(Archive, ShortAndMalformedReadsRaiseArchiveErrors)
{
    using E = plat::ArchiveError;
    auto readInt = [](plat::Archive& ar) { int32_t v; ar >> v; };
    auto readString = [](plat::Archive& ar) { ar.ReadString(); };
    auto readCount = [](plat::Archive& ar) { ar.ReadCount(); };
    struct Case { Bytes input; std::function<void(plat::Archive&)> read; E::Cause cause; };
    // Most inputs announce more than they hold: a string of five with two bytes left, or two
    // UTF-16 units with three bytes left. The ReadCount(1) case counts 16 while only three bytes
    // follow, and is refused at the count itself. The last case seeks to 3 in an input of two
    // bytes.
    const Case cases[] = {
        {B({1, 2, 3}), readInt, E::endOfFile},
        {B({}), readString, E::endOfFile},
        {B({5, 'a', 'b'}), readString, E::endOfFile},
        {B({0xFF, 0xFF}), readString, E::endOfFile},
        {B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8}), readString,
         E::endOfFile},  // a 64-bit length: refused before any allocation
        {B({0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x42}), readString, E::endOfFile},
        {B({0xFF, 0xFF, 0x01}), readCount, E::endOfFile},
        {B({0x10, 0x00, 1, 2, 3}), [](plat::Archive& ar) { ar.ReadCount(1); }, E::endOfFile},
        {B({1, 2}), [](plat::Archive& ar) { ar.Seek(3); }, E::endOfFile},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(FailureOf(cases[i].input, cases[i].read), cases[i].cause) << "case " << i;

    // A default-constructed archive is a storing one, so reading from it must throw.
    plat::Archive storing;
    EXPECT_THROW(storing.ReadString(), plat::ArchiveError);
    // ReadUpTo reports how many bytes it got, so the end of the input gives 0 here instead of an
    // exception.
    plat::Archive loading(B({}));
    char byte = 0;
    EXPECT_EQ(loading.ReadUpTo(&byte, 1), 0u);
}

// A value object, hand-written: new class tag, schema, name length, name, then its data.
const Bytes kPoint5 = B({0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00, 'C', 'P', 'o', 'i', 'n', 't', 'Z',
                         0x05, 0x00, 0x00, 0x00});

TEST(ArchiveObjects, SmallObjectBytesAndBackReferences)
{
    CPointZ p, q;
    p.m_x = 5;
    q.m_x = 6;
    plat::Archive ar;
    // The same object goes in twice, once through its base class and once as its own type. Both
    // pointers must lead to the same map entry, so the second write stores only an index.
    ar << static_cast<const plat::CObject*>(&p) << &p << &q << static_cast<const plat::CObject*>(nullptr);
    // Map indices: 1 the class, 2 p, 3 q.
    Bytes expected = Cat(kPoint5, B({0x02, 0x00,                          // p again
                                     0x01, 0x80, 0x06, 0x00, 0x00, 0x00,  // class 1, q's data
                                     0x00, 0x00}));                       // null
    EXPECT_EQ(ar.Bytes(), expected);

    // The snapshot taken here already holds p and q, so at the end of the test only the objects
    // that reading created are deleted.
    FreeLoaded loaded;
    plat::Archive in(expected);
    auto* p1 = in.ReadObject<CPointZ>();
    plat::CObject* p2 = in.ReadObject();
    auto* q1 = dynamic_cast<CPointZ*>(in.ReadObject());
    EXPECT_EQ(in.ReadObject(), nullptr);
    ASSERT_TRUE(p1 && q1);
    EXPECT_EQ(p1->m_x, 5);
    // A back reference yields the very same object rather than a copy, so p1 and p2 must not be
    // freed separately.
    EXPECT_EQ(p2, p1);
    EXPECT_EQ(q1->m_x, 6);
    // No object is being read at this point, and the schema then reads as all ones.
    EXPECT_EQ(in.GetObjectSchema(), ~0u);
}

TEST(ArchiveObjects, GraphRoundTrip)
{
    // The point is reachable along two paths. Members are stored as name, left, right, so its data
    // is written inside child, and root's right becomes a mere index to it.
    CNodeZ root, child;
    CPointZ shared;
    shared.m_x = -7;
    root.m_name = "корень";
    root.m_left = &child;
    root.m_right = &shared;
    child.m_name = "лист";
    child.m_left = &shared;
    plat::Archive ar;
    ar.WriteObject(&root);

    FreeLoaded loaded;
    plat::Archive in(ar.Bytes());
    auto* r = in.ReadObject<CNodeZ>();
    ASSERT_TRUE(r);
    auto* c = dynamic_cast<CNodeZ*>(r->m_left);
    ASSERT_TRUE(c);
    EXPECT_EQ(r->m_name, "корень");
    EXPECT_EQ(c->m_name, "лист");
    // Pointer equality shows that the shared point is still one object after loading, not two
    // equal ones.
    EXPECT_EQ(c->m_left, r->m_right);
    EXPECT_EQ(dynamic_cast<CPointZ*>(c->m_left)->m_x, -7);
    EXPECT_EQ(in.Remaining(), 0u);
}

// A reference to an object still being read (its container would hold itself), a short object
// and objects nested without end are refused, and nothing a failed read made is left behind.
TEST(ArchiveObjects, FailedReadsFreeWhatTheyMadeAndReferToCompleteObjectsOnly)
{
    CNodeZ root, child;
    root.m_left = &child;
    child.m_left = &root;  // a cycle
    plat::Archive cycle;
    // Writing a cycle ends normally: root has its index before its members are stored, so child
    // writes just that index. The refusal comes on the reading side.
    cycle.WriteObject(&root);
    child.m_left = nullptr;
    plat::Archive tree;
    tree.WriteObject(&root);

    // This is the first node up to its empty name: new class tag, schema 2, name length 6, the
    // name, and one zero byte. Every three bytes added below open another node one level deeper:
    // the tag of class 1, then an empty name.
    Bytes nested = B({0xFF, 0xFF, 0x02, 0x00, 0x06, 0x00, 'C', 'N', 'o', 'd', 'e', 'Z', 0x00});
    for (int i = 0; i < 100000; ++i)  // each node's left is a new node of class 1
        nested.insert(nested.end(), {0x01, 0x80, 0x00});
    using E = plat::ArchiveError;
    // Dropping three bytes from the tree removes root's null right and half of child's null right.
    // The nested input fails with badIndex rather than endOfFile, so it is refused for its depth
    // before its bytes run out.
    const struct { Bytes input; E::Cause cause; } cases[] = {
        {cycle.Bytes(), E::badIndex},
        {Head(tree.Bytes(), tree.Bytes().size() - 3), E::endOfFile},  // the inner node is short
        {nested, E::badIndex},
    };
    // There is deliberately no FreeLoaded here: the count must come back to this value through the
    // archive's own cleanup after each failed read.
    const size_t before = archive_samples::CLive::Instances().size();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(FailureOf(cases[i].input, [](plat::Archive& ar) { ar.ReadObject(); }), cases[i].cause)
            << "case " << i;
        EXPECT_EQ(archive_samples::CLive::Instances().size(), before) << "case " << i;
    }
}

TEST(ArchiveObjects, BigIndexForms)
{
    // 0x7FFE objects of one class fill the small indices; then the big forms are needed.
    std::vector<CPointZ> points(0x7FFE);
    CNodeZ a, b;
    plat::Archive ar;
    for (CPointZ& p : points)
        ar.WriteObject(&p);           // class 1, objects 2..0x7FFF
    // Only the bytes from here on are compared, since the thousands of points before them all use
    // the small forms.
    size_t mark = ar.Bytes().size();
    ar.WriteObject(&points.back());   // object 0x7FFF: big object form
    ar.WriteObject(&a);               // new class 0x8000, object 0x8001
    ar.WriteObject(&b);               // class 0x8000 again: big class form
    Bytes tail(ar.Bytes().begin() + mark, ar.Bytes().end());
    // The word 0x7FFF announces a 32-bit index, so it cannot serve as a small index itself. Object
    // 0x7FFF is therefore written as that word followed by 0x00007FFF.
    Bytes expected = B({0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00});
    expected = Cat(expected, B({0xFF, 0xFF, 0x02, 0x00, 0x06, 0x00, 'C', 'N', 'o', 'd', 'e', 'Z',
                                0x00, 0x00, 0x00, 0x00, 0x00}));  // empty name, two nulls
    // In the big form the top bit marks a class, so class 0x8000 becomes 0x80008000, bytes 00 80
    // 00 80. The five zeros after it are the node's empty name and its two null objects.
    expected = Cat(expected, B({0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(tail, expected);

    FreeLoaded loaded;
    plat::Archive in(ar.Bytes());
    plat::CObject* last = nullptr;
    // After the loop, last is the object with index 0x7FFF, the one the big reference that follows
    // must return.
    for (size_t i = 0; i < points.size(); ++i)
        last = in.ReadObject();
    EXPECT_EQ(in.ReadObject(), last);
    EXPECT_NE(in.ReadObject<CNodeZ>(), nullptr);
    EXPECT_NE(in.ReadObject<CNodeZ>(), nullptr);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveObjects, BadTagsRaiseTheirCauses)
{
    using E = plat::ArchiveError;
    auto read = [](plat::Archive& ar) { ar.ReadObject(); };
    auto readNode = [](plat::Archive& ar) { ar.ReadObject(RUNTIME_CLASS(CNodeZ)); };
    Bytes unknown = B({0xFF, 0xFF, 0x01, 0x00, 0x03, 0x00, 'C', 'Q', 'Q'});
    Bytes badSchema = kPoint5;
    // Byte 2 is the low byte of the schema. CPointZ is registered with schema 1, so 2 does not fit
    // it.
    badSchema[2] = 0x02;
    Bytes longName = B({0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00});
    // All 64 announced bytes of the name are present, so the refusal comes from the name and not
    // from a short input.
    longName.resize(longName.size() + 64, 'A');
    struct Case { Bytes input; std::function<void(plat::Archive&)> read; E::Cause cause; };
    // Classes and objects share one numbering, so an index of the wrong kind is as bad as one not
    // yet given. The big class form here holds 0x80000001, class 1, which has not been read.
    // Cutting kPoint5 to 15 bytes leaves its 13-byte header and two of the four data bytes.
    const Case cases[] = {
        {unknown, read, E::badClass},
        {B({0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00, 'C', 'O', 'b', 'j', 'e', 'c', 't'}), read,
         E::badClass},  // a class that cannot be created by name
        {badSchema, read, E::badSchema},
        {longName, read, E::badClass},
        {kPoint5, readNode, E::badClass},                      // not the class asked for
        {B({0x01, 0x80}), read, E::badIndex},                   // no class 1 yet
        {B({0x00, 0x80}), read, E::badIndex},                   // class 0 does not exist
        {B({0x05, 0x00}), read, E::badIndex},                   // no object 5
        {Cat(kPoint5, B({0x01, 0x00})), [](plat::Archive& ar) { ar.ReadObject(); ar.ReadObject(); },
         E::badIndex},                                           // index 1 is a class
        {Cat(kPoint5, B({0x02, 0x80})), [](plat::Archive& ar) { ar.ReadObject(); ar.ReadObject(); },
         E::badIndex},                                           // index 2 is an object
        {B({0xFF, 0x7F, 0x01, 0x00, 0x00, 0x80}), read, E::badIndex},  // big class form
        {Head(kPoint5, 15), read, E::endOfFile},                 // the object's data is short
        {B({0xFF}), read, E::endOfFile},
    };
    // In the cases with two reads the first object is complete before the second read fails, so
    // something has to free what may be left of it.
    FreeLoaded loaded;
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(FailureOf(cases[i].input, cases[i].read), cases[i].cause) << "case " << i;
}

TEST(ArchiveFiles, SaveReplacesAtomicallyAndLoadReadsTheWholeFile)
{
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    auto folder = std::filesystem::temp_directory_path() / ("plat_archive_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string path = (folder / "ZHF12_BAK.cfg").string();
    {
        // The inner block closes the stream, so the old contents are in the file before the save
        // replaces it.
        std::ofstream old(path);
        old << "old contents";
    }
    plat::Archive ar;
    ar << std::string("коэффициенты") << int32_t(101);
    plat::SaveArchiveFile(ar, path);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);  // no leftovers

    plat::Archive in = plat::LoadArchiveFile(path);
    EXPECT_EQ(in.FileName(), path);
    EXPECT_EQ(in.ReadString(), "коэффициенты");
    int32_t marker;
    in >> marker;
    EXPECT_EQ(marker, 101);
    // The archive is used up after the marker. The error of one more read must name the file it
    // was loaded from.
    try {
        in >> marker;
        ADD_FAILURE();
    } catch (const plat::ArchiveError& e) {
        EXPECT_EQ(e.fileName(), path);
    }

    try {
        plat::LoadArchiveFile((folder / "missing.cfg").string());
        ADD_FAILURE();
    } catch (const plat::FileError& e) {
        EXPECT_EQ(e.cause(), plat::FileError::fileNotFound);
    }
    // The folder "no" does not exist, and saving reports that instead of creating it.
    EXPECT_THROW(plat::SaveArchiveFile(ar, (folder / "no" / "such.cfg").string()), plat::FileError);
    std::filesystem::remove_all(folder);
}

// A save through a symbolic link replaces the link's target and keeps its mode, and clears the
// temporaries that killed saves of ended processes left; a device or a FIFO is no archive.
TEST(ArchiveFiles, SaveKeepsLinkAndModeAndClearsStaleTemporariesLoadTakesRegularFilesOnly)
{
    auto folder = std::filesystem::temp_directory_path() / ("plat_archive_link_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string target = (folder / "Z1.cfg").string(), link = (folder / "current.cfg").string();
    std::ofstream(target) << "old";
    // Mode 0640 differs from the 0644 a new file gets under the usual umask and from a private
    // 0600, so a mode that was not carried over would show.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    // The link is relative and is resolved from its own folder, not from the working directory of
    // the test.
    std::filesystem::create_symlink("Z1.cfg", link);
    // A child that exits at once supplies the id of an ended process. Waiting for it matters,
    // because until then it remains a zombie whose id still counts as existing. _exit keeps the
    // child from running the exit handlers it inherited.
    pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string stale = target + "." + std::to_string(ended) + ".0.tmp";
    // The parent of the test is still running, so a temporary with its id stands for a save in
    // progress and must survive.
    const std::string live = target + "." + std::to_string(::getppid()) + ".0.tmp";
    std::ofstream(stale) << "left by a killed save";
    std::ofstream(live) << "a save still going on";

    plat::Archive ar;
    ar << int32_t(117);
    plat::SaveArchiveFile(ar, link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(plat::LoadArchiveFile(target).Bytes(), ar.Bytes());
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask drops the file type bits, leaving the permissions alone.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(live));

    // A plain open of a FIFO for reading waits for a writer, and /dev/zero never ends, so a loader
    // that did not look at the file type would hang here.
    const std::string fifo = (folder / "fifo.cfg").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), folder.string()}) {
        try {
            plat::LoadArchiveFile(path);
            ADD_FAILURE() << path;
        } catch (const plat::FileError& e) {
            EXPECT_EQ(e.cause(), plat::FileError::invalidFile) << path;
        }
    }
    std::filesystem::remove_all(folder);
}

// Seeded random and mutated inputs: the reader either succeeds or raises ArchiveError.
TEST(ArchiveRobustness, RandomAndMutatedInputsOnlyRaiseArchiveErrors)
{
    CNodeZ root, child;
    CPointZ point;
    root.m_name = "узел";
    root.m_left = &child;
    root.m_right = &point;
    child.m_left = &point;
    plat::Archive valid;
    // The values follow the order in which ReadSample reads them: the count 2, two objects, a
    // string, a double, a 16-bit number and a node. By then point and child are already stored
    // inside root, so they go in as back references.
    valid.WriteCount(2);
    valid << static_cast<const plat::CObject*>(&root) << &point << std::string("текст") << 2.5
          << int16_t(3) << &child;
    {
        FreeLoaded loaded;
        plat::Archive check(valid.Bytes());
        archive_samples::ReadSample(check);  // the valid input reads through
        EXPECT_EQ(check.Remaining(), 0u);
    }

    // The seed is fixed and the standard defines the sequence of mt19937, so a failing run can be
    // repeated. Taking remainders instead of using a library distribution keeps the inputs
    // independent of the standard library.
    std::mt19937 random(20240611);
    int completed = 0, refused = 0;
    for (int run = 0; run < 3000; ++run) {
        Bytes input = valid.Bytes();
        // Every fourth run uses up to 63 wholly random bytes. The others start from the valid
        // input, so most of its structure stays readable.
        if (run % 4 == 0) {
            input.resize(random() % 64);
            for (uint8_t& byte : input)
                byte = static_cast<uint8_t>(random());
        } else {
            // One to four positions are overwritten; the same position or the old value may come
            // up, so an input can stay valid.
            for (int flips = 1 + random() % 4; flips > 0; --flips)
                input[random() % input.size()] = static_cast<uint8_t>(random());
            // Of the mutated runs, those divisible by 3 are also cut short: 3, 6 and 9 are, while
            // 12 took the random branch.
            if (run % 3 == 0)
                input.resize(random() % input.size());
        }
        // Each run needs its own guard, because a completed read leaves its objects to the caller.
        FreeLoaded loaded;
        plat::Archive ar(input);
        try {
            archive_samples::ReadSample(ar);
            ++completed;
        } catch (const plat::ArchiveError&) {
            // Only ArchiveError counts as a refusal; any other exception escapes the loop and
            // fails the test.
            ++refused;
        }
    }
    // Both outcomes occur, so the mutations reach past the first tags.
    EXPECT_GT(completed, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace archive_test
