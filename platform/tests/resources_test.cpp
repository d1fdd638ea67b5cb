// Resource lookup: the order current module, program, libraries; the module guard; lazy
// lookups; the language setting; modules going away with their registration.
#include "platform/resources.h"

#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

// Registered at load time, as a library's resource file does.
ZEMIL_RESOURCES(tessaprim_test, plat::ModuleKind::library)
{
    // String 10 exists in the library, the program and the plug-in with different texts, so the
    // text returned tells which module answered. 11, 12 and 13 each belong to one of them.
    resources.Strings(plat::Language::russian, {{10, "библиотека"}, {11, "только в библиотеке"}});
    resources.Menu(1032, {{32771, "Генератор вкл/выкл "}});
}

namespace {

// Just string 10 has an English copy; 12 is there to test the fallback to Russian.
void FillProgram(plat::ResourceModule& r)
{
    r.Strings(plat::Language::russian, {{10, "программа"}, {12, "только в программе"}});
    r.Strings(plat::Language::english, {{10, "program"}});
}

// The data is given with its length, as it is bytes and not text. The type is in lower case here
// and asked for in upper case, the name the other way round.
void FillPlugin(plat::ResourceModule& r)
{
    r.Strings(plat::Language::russian, {{10, "модуль"}, {13, "только в модуле"}});
    r.Resource("table", "GENTABLE", "\x01\x02", 2);
}

TEST(Resources, LookupOrderAndModuleGuard)
{
    // A library asks before the program registered: found later, nothing is cached.
    EXPECT_EQ(plat::LoadString(12), "");
    plat::ResourceRegistration program("hollcarn_test", plat::ModuleKind::program, FillProgram);
    plat::ResourceRegistration plugin("glassvorn_test", plat::ModuleKind::plugin, FillPlugin);
    EXPECT_EQ(plat::LoadString(12), "только в программе");

    // Program before libraries; a plug-in that is not current is not searched.
    EXPECT_EQ(plat::LoadString(10), "программа");
    EXPECT_EQ(plat::LoadString(11), "только в библиотеке");
    EXPECT_EQ(plat::LoadString(13), "");
    EXPECT_EQ(plat::LoadString(99), "");
    // LoadString gives an empty text for an unknown number; FindString tells that apart from a
    // string that is really empty.
    EXPECT_EQ(plat::FindString(99), std::nullopt);
    {
        // The guard takes a file name and reduces it to the registered module name. While it
        // lives, the plug-in is searched first, then the program, then the libraries.
        plat::ResourceModuleGuard guard("Glassvorn_test.dll");
        EXPECT_EQ(plat::CurrentResourceModule(), "glassvorn_test");
        EXPECT_EQ(plat::LoadString(10), "модуль");
        EXPECT_EQ(plat::LoadString(12), "только в программе");
        EXPECT_EQ(plat::LoadString(11), "только в библиотеке");
        EXPECT_EQ(plat::LoadResource("TABLE", "gentable"), (std::vector<uint8_t>{1, 2}));
        {
            plat::ResourceModuleGuard inner("hollcarn_test");  // the host's own module again
            EXPECT_EQ(plat::LoadString(13), "");
        }
        EXPECT_EQ(plat::LoadString(13), "только в модуле");
    }
    // The guards restore the previous state as they end, the inner one to the plug-in and the
    // outer one to no current module.
    EXPECT_EQ(plat::CurrentResourceModule(), "");
    EXPECT_EQ(plat::LoadResource("TABLE", "GENTABLE"), std::nullopt);
    ASSERT_TRUE(plat::LoadMenu(1032));
    EXPECT_EQ(plat::LoadMenu(1032)->front().text, "Генератор вкл/выкл ");
}

TEST(Resources, EnglishOnlyByExplicitSettingWithRussianFallback)
{
    plat::ResourceRegistration program("hollcarn_test", plat::ModuleKind::program, FillProgram);
    EXPECT_EQ(plat::ResourceLanguage(), plat::Language::russian);
    plat::SetResourceLanguage(plat::Language::english);
    EXPECT_EQ(plat::LoadString(10), "program");
    EXPECT_EQ(plat::LoadString(12), "только в программе");  // no English copy
    // The setting outlives the test, so it is put back for those that follow.
    plat::SetResourceLanguage(plat::Language::russian);
    EXPECT_EQ(plat::LoadString(10), "программа");
}

TEST(Resources, UnregisteredModuleIsGone)
{
    // Held by pointer so that the registration can end while the guard below still names the
    // module.
    auto plugin = std::make_unique<plat::ResourceRegistration>("irsellane_test", plat::ModuleKind::plugin,
                                                               FillPlugin);
    plat::ResourceModuleGuard guard("libirsellane_test.so");
    EXPECT_EQ(plat::LoadString(13), "только в модуле");
    plugin.reset();
    // The guard's module no longer exists, so the lookup must pass over it and find nothing.
    EXPECT_EQ(plat::LoadString(13), "");
}

TEST(Resources, ModuleNames)
{
    // The folder with either kind of slash, the "lib" of a shared object, the extension with its
    // version number and the case all drop out.
    for (const char* name : {"Glassvorn.dll", "libglassvorn.so", "/opt/z/libglassvorn.so.1", "GLASSVORN",
                             "c:\\z\\Glassvorn.DLL"})
        EXPECT_EQ(plat::ModuleName(name), "glassvorn") << name;
    // The leading "lib" belongs to the word here; cutting it would leave "rary".
    EXPECT_EQ(plat::ModuleName("library"), "library");
}

}  // namespace
