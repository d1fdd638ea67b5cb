// What every check program does when it starts beside the real host, as each program's own test
// program runs it with its own program file: the host's tree starts it from its "Special" entry
// and it maps the host's four records, titled as it starts with a recent protocol; a second copy
// ends at once and brings the first, minimised, back to the front. A program's test names its
// row, a type that gives
//     static const CCheckProfile& Profile();           // the program's profile
//     static constexpr int kSpecialEntry = n;           // its entry among the host's "Special"
//     static constexpr const char* kProgram = <PATH>;   // its program file, in the build tree
//     static constexpr char kStartedTitle[] = "...";    // its title, "start.<ext>" its recent file
// and adds
//     INSTANTIATE_TYPED_TEST_SUITE_P(<Program>, ProgramStart, <its row>);
#pragma once

#include "BuildTree.h"
#include "ProgramFixture.h"
#include "RecentProtocol.h"
#include "SpecialProgramStart.h"

#include "CheckProfile.h"
#include "platform/ipc.h"
#include "platform/windowlist.h"

#include <gtest/gtest.h>

#include <string>

namespace programstart {

inline constexpr char kFrameClass[] = "ZemilCheckFrame";

inline plat::HWND ProgramFrame() { return plat::FindWindow(kFrameClass, nullptr); }

inline int TopWindowsOfClass(const std::string& name)
{
    int count = 0;
    for (const plat::WindowRecord& record : plat::WindowList::Read())
        count += record.className == name && record.parent == 0;
    return count;
}

// A fresh protocol "start.<extension>", the program's most recent one.
inline void WriteStartProtocol(const ProgramFixture& world, const CCheckProfile& profile)
{
    MakeRecentProtocol(WriteProtocolFile(world, "start." + profile.m_strExtension, profile), profile);
}

// The texts of the boxes that are up, for a failure's message.
inline std::string ShownBoxes()
{
    std::string texts;
    for (const auto& box : ProgramFixture::Boxes())
        texts += "\nbox: " + box.second;
    return texts;
}

}  // namespace programstart

template <class Row>
class ProgramStart : public ::testing::Test {
protected:
    static bool ShowsItsStartTitle()
    {
        return WaitFor([] { return plat::GetWindowText(programstart::ProgramFrame()) == Row::kStartedTitle; });
    }
};

TYPED_TEST_SUITE_P(ProgramStart);

TYPED_TEST_P(ProgramStart, StartedFromTheHostsTreeItConnects)
{
    ProgramFixture world;
    programstart::WriteStartProtocol(world, TypeParam::Profile());
    plat::Process host = world.StartHost();
    ASSERT_TRUE(RunSpecialProgram(TypeParam::kSpecialEntry)) << "no host's main frame took the start";
    ASSERT_TRUE(this->ShowsItsStartTitle()) << plat::GetWindowText(programstart::ProgramFrame())
                                            << programstart::ShownBoxes();
    plat::WindowRecord program;
    ASSERT_TRUE(plat::WindowList::Find(programstart::ProgramFrame(), program));
    EXPECT_EQ(ProgramFixture::SharedMappings(pid_t(program.pid)).size(), 4u);
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
}

TYPED_TEST_P(ProgramStart, ASecondCopyEndsAndRestoresTheFirst)
{
    ProgramFixture world;
    programstart::WriteStartProtocol(world, TypeParam::Profile());
    plat::Process host = world.StartHost();
    plat::Process first = world.StartProgram(zemiltest::InBuildTree(TypeParam::kProgram));
    ASSERT_TRUE(this->ShowsItsStartTitle()) << plat::GetWindowText(programstart::ProgramFrame());
    const plat::HWND frame = programstart::ProgramFrame();
    plat::ShowWindow(frame, plat::SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([&] { return plat::IsIconic(frame) != 0; }));

    plat::Process second = world.StartProgram(zemiltest::InBuildTree(TypeParam::kProgram));
    EXPECT_EQ(second.Wait(10000), 0) << "the second copy ends";
    EXPECT_TRUE(WaitFor([&] { return plat::IsIconic(frame) == 0; })) << "the first copy restored";
    EXPECT_EQ(programstart::ProgramFrame(), frame);
    EXPECT_TRUE(first.IsRunning());
    EXPECT_EQ(programstart::TopWindowsOfClass(programstart::kFrameClass), 1);
    EXPECT_EQ(programstart::TopWindowsOfClass("HollcarnMainFrame"), 1) << "no second host";
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
}

REGISTER_TYPED_TEST_SUITE_P(ProgramStart, StartedFromTheHostsTreeItConnects, ASecondCopyEndsAndRestoresTheFirst);
