// The process-wide table of registered resource modules and the lookup order over it.
#include "platform/resources.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPixmap>
#include <QPointer>
#include <QThread>
#include <QTranslator>

#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <shared_mutex>

namespace plat {

namespace {

// The cast to unsigned char matters: std::toupper is undefined for negative values, which bytes of
// UTF-8 text can be where char is signed.
std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Every module registered, in registration order, with the current module and language.
// A function-local static so that static initialisers of any library may register.
struct Registry {
    // Guards the fields below: lookups take it shared, changes take it exclusively. It is not
    // recursive, so code holding it must not call another function here that locks it.
    std::shared_mutex mutex;
    // Held by pointer so that a module's address stays the same when the vector grows;
    // ResourceRegistration finds its module again by that address.
    std::vector<std::unique_ptr<ResourceModule>> modules;
    // Kept in the form ModuleName gives, so it compares directly with Name(); while empty, no
    // module is put before the program.
    std::string current;
    Language language = Language::russian;
};

Registry& TheRegistry()
{
    static Registry* registry = new Registry;  // never destroyed: libraries unregister at exit
    return *registry;
}

// The modules in lookup order: those named current, the program, then the libraries.
std::vector<const ResourceModule*> SearchOrder(const Registry& registry)
{
    // The caller must hold the registry's lock for as long as it uses these pointers. A plugin
    // gets in only by bearing the current name or the program's name; other plugins are not
    // searched at all.
    std::vector<const ResourceModule*> order;
    // Appends the modules picked, in registration order, and skips those already listed, so a
    // library that is also current is searched once, at its earlier place.
    auto add = [&](auto pick) {
        for (const auto& module : registry.modules)
            if (pick(*module) && std::find(order.begin(), order.end(), module.get()) == order.end())
                order.push_back(module.get());
    };
    if (!registry.current.empty())
        add([&](const ResourceModule& m) { return m.Name() == registry.current; });
    // The latest program registered is the program (a test may stand in for it).
    for (auto it = registry.modules.rbegin(); it != registry.modules.rend(); ++it)
        if ((*it)->Kind() == ModuleKind::program) {
            // Matches by name, so every module sharing the program's name joins here, in
            // registration order.
            add([&](const ResourceModule& m) { return m.Name() == (*it)->Name(); });
            break;
        }
    add([](const ResourceModule& m) { return m.Kind() == ModuleKind::library; });
    return order;
}

// The first hit of find(module, language) in lookup order; each module falls back to its
// Russian copy when the chosen language has none.
template <typename T, typename Find>
std::optional<T> Search(Find find)
{
    Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    for (const ResourceModule* module : SearchOrder(registry)) {
        // find gives a pointer into the module; returning by value copies the hit while the lock
        // is still held, so the result outlives the module's unregistering.
        if (const T* hit = find(*module, registry.language))
            return *hit;
        // The fallback comes before the next module is tried: with English chosen, a current
        // module's Russian text wins over a library's English one.
        if (registry.language != Language::russian)
            if (const T* hit = find(*module, Language::russian))
                return *hit;
    }
    return std::nullopt;
}

}  // namespace

// Numbers and texts share one key space: 1032 becomes "#1032", the same key as the text "#1032".
ResourceName::ResourceName(unsigned id) : m_key("#" + std::to_string(id)) {}
ResourceName::ResourceName(const char* name) : m_key(AsciiLower(name)) {}
ResourceName::ResourceName(const std::string& name) : m_key(AsciiLower(name)) {}

ResourceModule::ResourceModule(const std::string& name, ModuleKind kind)
    : m_name(ModuleName(name)), m_kind(kind)
{
}

void ResourceModule::Strings(Language language, std::initializer_list<StringEntry> table)
{
    // A later entry with the same language and id replaces the earlier one, also across calls.
    for (const StringEntry& entry : table)
        m_strings[{language, entry.id}] = entry.text;
}

void ResourceModule::Menu(const ResourceName& name, std::vector<MenuItem> items, Language language)
{
    m_menus[{language, name.Key()}] = std::move(items);
}

void ResourceModule::Accelerators(const ResourceName& name, std::vector<Accelerator> table, Language language)
{
    m_accelerators[{language, name.Key()}] = std::move(table);
}

void ResourceModule::Resource(const std::string& type, const ResourceName& name,
                              std::vector<uint8_t> bytes, Language language)
{
    // The type is folded to upper case here and again in FindResource, so "png" and "PNG" meet in
    // one key; the name was already folded by ResourceName.
    m_blobs[{language, Upper(type), name.Key()}] = std::move(bytes);
}

void ResourceModule::Resource(const std::string& type, const ResourceName& name, const void* data,
                              size_t size, Language language)
{
    // The bytes are copied into the module, so the caller's buffer need not outlive the call.
    const auto* bytes = static_cast<const uint8_t*>(data);
    Resource(type, name, std::vector<uint8_t>(bytes, bytes + size), language);
}

const std::string* ResourceModule::FindString(unsigned id, Language language) const
{
    // Looks in exactly the language asked for; falling back to Russian is left to Search. The
    // pointer is into the map and lasts only as long as the entry.
    auto it = m_strings.find({language, id});
    return it == m_strings.end() ? nullptr : &it->second;
}

const std::vector<MenuItem>* ResourceModule::FindMenu(const std::string& key, Language language) const
{
    auto it = m_menus.find({language, key});
    return it == m_menus.end() ? nullptr : &it->second;
}

const std::vector<Accelerator>* ResourceModule::FindAccelerators(const std::string& key, Language language) const
{
    auto it = m_accelerators.find({language, key});
    return it == m_accelerators.end() ? nullptr : &it->second;
}

const std::vector<uint8_t>* ResourceModule::FindResource(const std::string& type,
                                                         const std::string& key,
                                                         Language language) const
{
    auto it = m_blobs.find({language, Upper(type), key});
    return it == m_blobs.end() ? nullptr : &it->second;
}

ResourceRegistration::ResourceRegistration(const char* name, ModuleKind kind,
                                           void (*fill)(ResourceModule&))
{
    auto module = std::make_unique<ResourceModule>(name, kind);
    // Filled before the lock is taken: no other thread can see the module yet, and lookups find it
    // complete once it is added.
    fill(*module);
    m_module = module.get();
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    registry.modules.push_back(std::move(module));
}

ResourceRegistration::~ResourceRegistration()
{
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    // Compares addresses, not names, so another module registered under the same name stays.
    std::erase_if(registry.modules, [&](const auto& module) { return module.get() == m_module; });
}

std::string ModuleName(const std::string& fileOrName)
{
    std::string name = AsciiLower(fileOrName);
    size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    // Must run before the extension is cut, since ".so" is what marks the prefix as removable:
    // "/opt/libglassvorn.so.1" becomes "glassvorn", while "library.dll" keeps its "lib" and
    // becomes "library".
    if (name.size() > 3 && name.compare(0, 3, "lib") == 0 && name.find(".so") != std::string::npos)
        name.erase(0, 3);
    size_t dot = name.find('.');
    // Cuts at the first dot, so "a.b.dll" gives "a".
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

std::string CurrentResourceModule()
{
    Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    return registry.current;
}

void SetCurrentResourceModule(const std::string& fileOrName)
{
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    registry.current = ModuleName(fileOrName);
}

// The current module is one value for the whole process, not one per thread, so nested guards must
// end in reverse order to restore it properly.
ResourceModuleGuard::ResourceModuleGuard(const std::string& fileOrName)
    : m_previous(CurrentResourceModule())
{
    SetCurrentResourceModule(fileOrName);
}

ResourceModuleGuard::~ResourceModuleGuard() { SetCurrentResourceModule(m_previous); }

void SetResourceLanguage(Language language)
{
    {
        Registry& registry = TheRegistry();
        std::unique_lock lock(registry.mutex);
        registry.language = language;
    }
    // Called after the block above has released the lock, because it reads the language back
    // through ResourceLanguage, which locks again.
    ApplyQtTranslations();
}

void ApplyQtTranslations()
{
    // Without an application, or off its thread, nothing happens to Qt's texts; the chosen
    // language stays stored, and a later call on the right thread applies it.
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    // Parented to the application, so that it goes with it.
    static QPointer<QTranslator> russian;
    const bool wanted = ResourceLanguage() == Language::russian;
    // The QPointer turns null when the translator is destroyed, so repeated calls install it once
    // and a new application gets its own. After a failed load it stays null, and the next call
    // tries again.
    if (wanted && !russian) {
        auto* translator = new QTranslator(application);
        if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            application->installTranslator(translator);
            russian = translator;
        } else {
            delete translator;
        }
    } else if (!wanted && russian) {
        application->removeTranslator(russian);
        delete russian;
    }
}

Language ResourceLanguage()
{
    Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    return registry.language;
}

std::optional<std::string> FindString(unsigned id)
{
    // An empty optional means no module has the id, which a registered empty string does not;
    // LoadString gives the same result for both.
    return Search<std::string>(
        [&](const ResourceModule& m, Language language) { return m.FindString(id, language); });
}

std::string LoadString(unsigned id) { return FindString(id).value_or(std::string()); }

std::optional<std::vector<MenuItem>> LoadMenu(const ResourceName& name)
{
    return Search<std::vector<MenuItem>>([&](const ResourceModule& m, Language language) {
        return m.FindMenu(name.Key(), language);
    });
}

std::optional<std::vector<Accelerator>> LoadAccelerators(const ResourceName& name)
{
    return Search<std::vector<Accelerator>>([&](const ResourceModule& m, Language language) {
        return m.FindAccelerators(name.Key(), language);
    });
}

std::optional<std::vector<uint8_t>> LoadResource(const std::string& type, const ResourceName& name)
{
    return Search<std::vector<uint8_t>>([&](const ResourceModule& m, Language language) {
        return m.FindResource(type, name.Key(), language);
    });
}

QPixmap LoadPicture(const ResourceName& name)
{
    QPixmap picture;
    // The type outranks the module order: a "PNG" in any searched module is taken before a
    // "BITMAP" in the current one.
    for (const char* type : {"PNG", "BITMAP"})
        if (auto bytes = LoadResource(type, name)) {
            // The first resource found ends the search even if its bytes cannot be decoded; the
            // picture is then null.
            picture.loadFromData(bytes->data(), static_cast<uint>(bytes->size()));
            break;
        }
    return picture;
}

}  // namespace plat
