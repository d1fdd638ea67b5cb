// Resources of the deliverables: string tables, menus, accelerator tables, pictures and
// custom resources that each program and library registers under its own module name. A
// lookup searches the current resource module first, then the program, then the libraries,
// at the time of the call, so a library may ask for what the program registers later.
// Russian resources are the default; the English copies are used only once
// SetResourceLanguage chose them.
//
// A deliverable registers its resources from one source file:
//     ZEMIL_RESOURCES(glassvorn, plat::ModuleKind::plugin)
//     {
//         resources.Strings(plat::Language::russian, {{1036, "Текст"}, ...});
//         resources.Menu(1032, {{32771, "Генератор вкл/выкл "}});
//     }
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

class QPixmap;

namespace plat {

enum class ModuleKind { program, library, plugin };
enum class Language { russian, english };

struct StringEntry {
    unsigned id;
    const char* text;  // UTF-8
};

// A menu resource: a tree of items; an item with children is a popup, id 0 without
// children a separator.
struct MenuItem {
    unsigned id = 0;
    std::string text;
    std::vector<MenuItem> items = {};
    unsigned flags = 0;  // MF_GRAYED and the like, as the system gives them
};

// An accelerator: a key in Qt's portable text ("Ctrl+N", "Shift+F6", "Alt+Backspace", "F1")
// and the command it gives.
struct Accelerator {
    std::string key;
    unsigned command = 0;
};

// A resource name: a number (MAKEINTRESOURCE) or a text, compared without case.
class ResourceName {
public:
    ResourceName(unsigned id);
    ResourceName(const char* name);
    ResourceName(const std::string& name);
    const std::string& Key() const { return m_key; }

private:
    std::string m_key;
};

// What one deliverable registers; filled by its ZEMIL_RESOURCES block.
class ResourceModule {
public:
    ResourceModule(const std::string& name, ModuleKind kind);

    void Strings(Language language, std::initializer_list<StringEntry> table);
    void Menu(const ResourceName& name, std::vector<MenuItem> items,
              Language language = Language::russian);
    void Accelerators(const ResourceName& name, std::vector<Accelerator> table,
                      Language language = Language::russian);
    // A typed byte resource: a picture ("PNG", "BITMAP") or a custom type of the system.
    void Resource(const std::string& type, const ResourceName& name, std::vector<uint8_t> bytes,
                  Language language = Language::russian);
    void Resource(const std::string& type, const ResourceName& name, const void* data, size_t size,
                  Language language = Language::russian);

    const std::string& Name() const { return m_name; }
    ModuleKind Kind() const { return m_kind; }

    const std::string* FindString(unsigned id, Language language) const;
    const std::vector<MenuItem>* FindMenu(const std::string& key, Language language) const;
    const std::vector<Accelerator>* FindAccelerators(const std::string& key, Language language) const;
    const std::vector<uint8_t>* FindResource(const std::string& type, const std::string& key,
                                             Language language) const;

private:
    // (language, id) and (language, TYPE, key) keys.
    using BlobKey = std::tuple<Language, std::string, std::string>;
    std::string m_name;
    ModuleKind m_kind;
    std::map<std::pair<Language, unsigned>, std::string> m_strings;
    std::map<std::pair<Language, std::string>, std::vector<MenuItem>> m_menus;
    std::map<std::pair<Language, std::string>, std::vector<Accelerator>> m_accelerators;
    std::map<BlobKey, std::vector<uint8_t>> m_blobs;
};

// Registers a module for its lifetime (a static object of the deliverable, so a plug-in's
// resources go away when it is unloaded).
class ResourceRegistration {
public:
    ResourceRegistration(const char* name, ModuleKind kind, void (*fill)(ResourceModule&));
    ~ResourceRegistration();
    ResourceRegistration(const ResourceRegistration&) = delete;
    ResourceRegistration& operator=(const ResourceRegistration&) = delete;

private:
    ResourceModule* m_module;
};

#define ZEMIL_RESOURCES(module, kind)                                                            \
    static void zemilFillResources_##module(plat::ResourceModule&);                              \
    static const plat::ResourceRegistration zemilResources_##module(#module, kind,               \
                                                                     zemilFillResources_##module); \
    static void zemilFillResources_##module(plat::ResourceModule& resources)

// Module names are the deliverables' names without case, path or extension:
// "Glassvorn.dll", "libglassvorn.so" and "glassvorn" are one module.
std::string ModuleName(const std::string& fileOrName);

// The current resource module (AfxGetResourceHandle); empty means the program's.
std::string CurrentResourceModule();
void SetCurrentResourceModule(const std::string& fileOrName);

// Makes a module the current resource module for its lifetime, as the host does around a
// plug-in call; the one before is restored.
class ResourceModuleGuard {
public:
    explicit ResourceModuleGuard(const std::string& fileOrName);
    ~ResourceModuleGuard();
    ResourceModuleGuard(const ResourceModuleGuard&) = delete;
    ResourceModuleGuard& operator=(const ResourceModuleGuard&) = delete;

private:
    std::string m_previous;
};

void SetResourceLanguage(Language language);
Language ResourceLanguage();
// Qt's own texts (standard buttons, file dialogs) in the resources' language: with the Russian
// resources Qt's Russian translation is installed in the application, otherwise removed. Done
// when the language is set and before the platform's dialogs and boxes are made.
void ApplyQtTranslations();

// The string with this id, or an empty string when no module has it.
std::string LoadString(unsigned id);
std::optional<std::string> FindString(unsigned id);
// A menu, a typed resource, a picture; null/empty when not found.
std::optional<std::vector<MenuItem>> LoadMenu(const ResourceName& name);
std::optional<std::vector<Accelerator>> LoadAccelerators(const ResourceName& name);
std::optional<std::vector<uint8_t>> LoadResource(const std::string& type, const ResourceName& name);
// A picture from a "PNG" or "BITMAP" resource.
QPixmap LoadPicture(const ResourceName& name);

}  // namespace plat
