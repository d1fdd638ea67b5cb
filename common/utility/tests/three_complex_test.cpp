// Three-phase samples: the 22-byte record, the array's archive form, storing mode through the
// temporary file, and a damaged temporary file.
#include "ArrayThreeComplex.h"
#include "PrivateTempFolder.h"

#include "platform/archive.h"
#include "platform/mainwnd.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace tessaprim {
namespace {

using Bytes = std::vector<uint8_t>;

// Three-phase samples are written, read back and damaged, both as bytes in an archive and through
// the temporary file of an array. Sample and Record build the inputs and the expected bytes. In
// storing mode AddThC sends samples to the file and Load brings them all back into memory; with
// storing mode off they stay in memory at once. The main window handle is shared by the process,
// so the test that sets it also resets it.
SThreeComplex Sample(Complex a, Complex b, Complex c, double value)
{
    SThreeComplex s;
    s.phase[0] = a;
    s.phase[1] = b;
    s.phase[2] = c;
    s.dValue = value;
    return s;
}

// Serialize works in both directions: an archive made empty is written to, one made from bytes is
// read. The sample is taken by value, so the caller's copy is out of reach.
Bytes Record(SThreeComplex sample)
{
    plat::Archive ar;
    sample.Serialize(ar);
    return ar.Bytes();
}

TEST(ThreeComplexRecord, AngleCodesAndGuards)
{
    struct Case {
        SThreeComplex sample;
        Bytes bytes;
    } cases[] = {
        {Sample({0, 1}, {-1, 0}, {0, -1}, 2.5),
         {0x00, 0x00, 0x80, 0x3F, 0x5B, 0x3D, 0x00, 0x00, 0x80, 0x3F, 0xB7, 0x7A,
          0x00, 0x00, 0x80, 0x3F, 0x13, 0xB8, 0x00, 0x00, 0x20, 0x40}},
        // Zero: modulus 1e-35 with code 0. 67108867 has float 67108864, 3 off: no angle.
        // 33554435 has float 33554436, 1 off: the angle stays.
        {Sample({0, 0}, {0, 67108867}, {0, 33554435}, 0),
         {0x2E, 0xAD, 0x54, 0x05, 0x00, 0x00, 0x00, 0x00, 0x80, 0x4C, 0x00, 0x00,
          0x01, 0x00, 0x00, 0x4C, 0x5B, 0x3D, 0x2E, 0xAD, 0x54, 0x05}},
    };
    for (Case& c : cases) {
        Bytes bytes = Record(c.sample);
        EXPECT_EQ(bytes, c.bytes);
        ASSERT_EQ(bytes.size(), size_t(SThreeComplex::recordSize));
    }

    plat::Archive in(cases[0].bytes);
    // Reused for the second record below, so that read has to replace the phase values left by the
    // first.
    SThreeComplex back;
    back.Serialize(in);
    // A small angle error d moves the real part of j by about d but the imaginary part by only d *
    // d / 2. With d = 1e-4 that is 5e-9, hence the tighter limit on the next line.
    EXPECT_NEAR(back.phase[0].re, 0, 1e-4);
    EXPECT_NEAR(back.phase[0].im, 1, 1e-8);
    EXPECT_NEAR(back.phase[1].re, -1, 1e-8);
    EXPECT_NEAR(back.phase[2].im, -1, 1e-8);
    EXPECT_EQ(back.dValue, 2.5);

    plat::Archive zero(cases[1].bytes);
    back.Serialize(zero);
    // A zero phase does not come back as exact zero, so comparing a loaded value with 0 fails.
    EXPECT_FLOAT_EQ(back.phase[0].re, 1e-35f);
    EXPECT_EQ(back.phase[0].im, 0);
}

TEST(ArrayThreeComplexArchive, CountThenRecords)
{
    // Argument 0 turns storing mode off; the default constructor used further down turns it on.
    CArrayThreeComplex array(0);
    array.AddThC(Sample({0, 1}, {-1, 0}, {0, -1}, 2.5));
    array.AddThC(Sample({0, 0}, {0, 0}, {0, 0}, 0));
    plat::Archive out;
    array.Serialize(out);
    const Bytes& bytes = out.Bytes();
    // 4 bytes of count and 2 records of 22 bytes.
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0x02, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 26), Record(array[0]));

    CArrayThreeComplex loaded(0);
    plat::Archive in(bytes);
    loaded.Serialize(in);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].dValue, 2.5);

    // A count the bytes cannot hold, or a negative one, keeps the array as it was.
    for (Bytes damaged : {Bytes(bytes.begin(), bytes.end() - 1), Bytes{0xFF, 0xFF, 0xFF, 0xFF}}) {
        plat::Archive cut(damaged);
        // With one byte cut off, the count still says 2, which needs 44 bytes, but 43 are left.
        // The check has to come before the array is touched.
        EXPECT_THROW(loaded.Serialize(cut), plat::ArchiveError);
        EXPECT_EQ(loaded.size(), 2u);
    }
}

TEST(ArrayThreeComplexStoring, SamplesGoThroughTheTemporaryFile)
{
    CArrayThreeComplex array;
    ASSERT_EQ(array.bStoringMode, 1);
    // Kept as a copy for the check after storing mode has ended.
    std::filesystem::path file = array.sTempFile;
    EXPECT_EQ(file.parent_path(), PrivateTempFolder());
    EXPECT_EQ(file.filename().string().substr(0, 3), "WST");
    EXPECT_EQ(file.extension(), ".TMP");
    struct stat folder;
    ASSERT_EQ(stat(PrivateTempFolder().c_str(), &folder), 0);
    // The mask drops the file type bits; the rest gives access to the owner alone.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);

    for (int i = 1; i <= 3; ++i)
        array.AddThC(Sample({double(i), 0}, {0, 0}, {0, 0}, i));
    EXPECT_TRUE(array.empty());  // nothing in memory while storing
    array.Load(0);
    ASSERT_EQ(array.size(), 3u);
    EXPECT_EQ(array.GetSizeLoads(), 3);
    EXPECT_EQ(array[2].dValue, 3);
    EXPECT_NEAR(array[1].phase[0].re, 2, 1e-6);
    // The file holds bare records, 66 bytes here, without the count that the archive form starts
    // with.
    EXPECT_EQ(std::filesystem::file_size(file), 3u * 22);

    array.AddThC(Sample({4, 0}, {0, 0}, {0, 0}, 4));
    // Loading replaces what is in memory: the result is 4 samples, not 3 + 4.
    array.Load(0);
    ASSERT_EQ(array.size(), 4u);
    EXPECT_EQ(array[3].dValue, 4);

    // Clearing empties the stored data as well as the memory, so the next load finds nothing and
    // sample 5 later stands alone.
    array.Clear();
    EXPECT_EQ(array.GetSizeLoads(), 0);
    array.Load(0);
    EXPECT_TRUE(array.empty());
    array.AddThC(Sample({5, 0}, {0, 0}, {0, 0}, 5));
    array.Load(0);
    ASSERT_EQ(array.size(), 1u);
    EXPECT_EQ(array[0].dValue, 5);

    // A second array gets a file of its own; ending storing mode deletes the file.
    CArrayThreeComplex other;
    EXPECT_NE(other.sTempFile, array.sTempFile);
    array.SetStoringMode(0);
    EXPECT_EQ(array.bStoringMode, 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    array.AddThC(Sample({6, 0}, {0, 0}, {0, 0}, 6));
    // The sample loaded before the switch is still there, 1 + 1 = 2.
    EXPECT_EQ(array.size(), 2u);  // kept in memory now
}

TEST(ArrayThreeComplexStoring, ManySamplesCrossTheBlocks)
{
    CArrayThreeComplex array;
    // 1000 records make 22000 bytes, and 22 does not divide a power-of-two block size, so records
    // straddle block borders.
    for (int i = 0; i < 1000; ++i)
        array.AddThC(Sample({1, 0}, {0, 1}, {0, 0}, i + 1));
    array.Load(0);
    ASSERT_EQ(array.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(array[i].dValue, i + 1);
}

// Counts the progress messages of a load.
class ProgressWindow : public plat::Window {
public:
    static constexpr plat::UINT progress = plat::WM_USER + 3;
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message == progress && wParam == 0 && lParam == 0)
            ++steps;
        return DefWindowProc(message, wParam, lParam);
    }
    int steps = 0;
};

TEST(ArrayThreeComplexStoring, LoadReportsEverySampleToTheMainWindow)
{
    CArrayThreeComplex array;
    for (int i = 0; i < 3; ++i)
        array.AddThC(Sample({1, 0}, {0, 0}, {0, 0}, i));
    array.Load(ProgressWindow::progress);  // no main window: nothing to report to
    ProgressWindow window;
    ASSERT_TRUE(window.Create("TessaprimTestProgress", "main"));
    plat::AfxSetMainWnd(window.m_hWnd);
    array.Load(ProgressWindow::progress);
    EXPECT_EQ(window.steps, 3);
    array.Load(0);
    EXPECT_EQ(window.steps, 3);
    // The window dies with this test, and a later load must not report to its handle.
    plat::AfxSetMainWnd(0);
}

TEST(ArrayThreeComplexStoring, DamagedFileRaisesAndKeepsNoPartialArray)
{
    CArrayThreeComplex array;
    for (int i = 0; i < 3; ++i)
        array.AddThC(Sample({1, 0}, {0, 0}, {0, 0}, i));
    // Fills the memory first, so that the empty array below shows that the failed load dropped the
    // old samples too.
    array.Load(0);
    // Leaves 49 of 66 bytes: two whole records and 5 bytes of the third.
    std::filesystem::resize_file(array.sTempFile, 2 * 22 + 5);
    EXPECT_THROW(array.Load(0), plat::ArchiveError);
    EXPECT_TRUE(array.empty());
    EXPECT_EQ(array.bStoringMode, 1);
}

}  // namespace
}  // namespace tessaprim
