// The registry store: open-key handles, the two hives' files (lock, re-read, atomic write) and
// the Win32-style calls on top of them.
#include "platform/registry.h"

#include "platform/clock.h"
#include "platform/plugin.h"
#include "platform/regfile.h"
#include "platform/text.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace plat {

struct RegKeyHandle {
    int hive;                       // index into the hives
    std::vector<std::string> path;  // code page 1251 names below the hive
    REGSAM access;
};

namespace {

RegKeyHandle g_currentUser{0, {}, KEY_ALL_ACCESS};
RegKeyHandle g_localMachine{1, {}, KEY_ALL_ACCESS};

// Where the hive files live.
std::string RegistryFolder()
{
    if (const char* dir = std::getenv("ZEMIL_REGISTRY_DIR"); dir && *dir)
        return dir;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/zemilhf";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : "/tmp";
    }
    return std::string(home) + "/.config/zemilhf";
}

// The machine-wide keys of an installation (what its installer enters, the check programs'
// "Special" entries among them), beside the installed programs: laid over the user's copy of
// HKEY_LOCAL_MACHINE whenever that is read, and never written into it.
std::string MachineLayerPath()
{
    if (const char* dir = std::getenv("ZEMIL_MACHINE_REGISTRY_DIR"); dir && *dir)
        return std::string(dir) + "/HKEY_LOCAL_MACHINE.reg";
    static const std::string beside = ProgramFolder() + "registry/HKEY_LOCAL_MACHINE.reg";
    return beside;
}

// A folder given by $ZEMIL_REGISTRY_DIR belongs to whoever gave it: it is used as it is, and
// one that is gone is not made again (a program that outlives its demonstration leaves no
// settings behind). Only the user's own config folder is made when missing.
bool MayMakeRegistryFolder()
{
    const char* dir = std::getenv("ZEMIL_REGISTRY_DIR");
    return !dir || !*dir;
}

bool MakeFolders(const std::string& folder)
{
    for (size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos < folder.size() && folder[pos] != '/')
            continue;
        std::string part = folder.substr(0, pos);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// What tells one version of a hive file from another: every write makes a new file, and a
// file edited in place changes its size or times.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileIdentity Of(const struct stat& st)
    {
        return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const FileIdentity& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
            && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec
            && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool ReadAll(int fd, std::string& text)
{
    text.clear();
    char buffer[65536];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        text.append(buffer, n);
    }
}

// One hive: its keys as last read from its file.
class Hive {
public:
    Hive(const char* name, bool machineWide) : m_name(name), m_bMachineWide(machineWide) {}

    using Operation = std::function<LONG(RegKeyNode& root, bool& changed)>;

    // Runs op on the hive under its lock, the file read again first when it is not the one
    // last seen, and written back when op reports a change (within a change set: once, at its
    // end, the lock held meanwhile).
    LONG Access(const Operation& op, bool inChangeSet)
    {
        std::string path = RegistryFolder() + "/" + m_name + ".reg";
        std::string layerPath = m_bMachineWide ? MachineLayerPath() : std::string();
        if (path != m_path || layerPath != m_layerPath) {
            EndChangeSet();
            m_path = path;
            m_layerPath = layerPath;
            m_bLoaded = false;
        }
        int lock = m_heldLock;
        if (lock < 0) {
            if (LONG rc = Lock(lock); rc != ERROR_SUCCESS)
                return rc;
        }
        LONG rc = m_bDirty ? LONG(ERROR_SUCCESS) : Sync();
        if (rc == ERROR_SUCCESS) {
            bool changed = false;
            rc = op(m_root, changed);
            if (changed && inChangeSet)
                m_bDirty = true;
            else if (changed && Save() != ERROR_SUCCESS)
                rc = ERROR_CANTWRITE;
        }
        if (inChangeSet)
            m_heldLock = lock;
        else
            close(lock);
        return rc;
    }

    // Saves what the change set changed and lets other processes at the hive again.
    void EndChangeSet()
    {
        if (m_bDirty)
            Save();
        m_bDirty = false;
        if (m_heldLock >= 0)
            close(m_heldLock);
        m_heldLock = -1;
    }

private:
    static constexpr int64_t kLockWaitMs = 3000;
    // Far above any hive of the system; a bigger file is not one.
    static constexpr off_t kMaxHiveSize = 16 << 20;

    // Opens and takes the hive's lock file; its folder is made only when it is missing and may
    // be made.
    LONG Lock(int& lock) const
    {
        const std::string lockPath = m_path + ".lock";
        lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock < 0 && errno == ENOENT && MayMakeRegistryFolder() && MakeFolders(RegistryFolder()))
            lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock < 0)
            return ERROR_ACCESS_DENIED;
        if (!TakeLock(lock)) {
            close(lock);
            lock = -1;
            return ERROR_CANTREAD;  // another process holds the hive far longer than a save takes
        }
        return ERROR_SUCCESS;
    }

    // The hive's lock, waited for at most kLockWaitMs of real time.
    static bool TakeLock(int lock)
    {
        for (int64_t end = RealMilliseconds() + kLockWaitMs;;) {
            if (flock(lock, LOCK_EX | LOCK_NB) == 0)
                return true;
            if ((errno != EWOULDBLOCK && errno != EINTR) || RealMilliseconds() > end)
                return false;
            RealSleep(2);
        }
    }

    // Reads the file when it is not the version in memory.
    LONG Sync()
    {
        // Not blocking: a FIFO put in the hive's place must not hold every caller.
        int fd = open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            if (errno != ENOENT)
                return ERROR_CANTREAD;
            if (!m_bLoaded || m_identity.exists)
                Load(RegKeyNode());
            Keep(-1, FileIdentity());
            return ERROR_SUCCESS;
        }
        struct stat st;
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxHiveSize) {
            close(fd);
            return ERROR_CANTREAD;
        }
        if (m_bLoaded && FileIdentity::Of(st) == m_identity) {
            close(fd);
            return ERROR_SUCCESS;
        }
        std::string text;
        if (!ReadAll(fd, text)) {
            close(fd);
            return ERROR_CANTREAD;
        }
        RegKeyNode root;
        RegFile::Parse(text, m_name, root);
        Load(std::move(root));
        Keep(fd, FileIdentity::Of(st));
        return ERROR_SUCCESS;
    }

    // Takes the keys read from the hive's file, with the machine-wide layer over them.
    void Load(RegKeyNode root)
    {
        m_root = std::move(root);
        m_layer = RegKeyNode();
        std::string text;
        if (m_layerPath.empty() || !ReadLayer(text))
            return;
        RegFile::Parse(text, m_name, m_layer);
        RegFile::Parse(text, m_name, m_root);
    }

    // The layer's text; false when there is no layer file or it cannot be one.
    bool ReadLayer(std::string& text) const
    {
        int fd = open(m_layerPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return false;
        struct stat st;
        bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxHiveSize
               && ReadAll(fd, text);
        close(fd);
        return ok;
    }

    // The hive's text as its file keeps it: without what the layer holds unchanged.
    std::string FileText() const
    {
        if (m_layer.values.empty() && m_layer.subkeys.empty())
            return RegFile::Write(m_root, m_name);
        RegKeyNode own;
        RegFile::Parse(RegFile::Write(m_root, m_name), m_name, own);
        RemoveLayer(own, m_layer);
        return RegFile::Write(own, m_name);
    }

    // Removes from node the values the layer gives the same, and then the keys of the layer
    // that are left empty.
    static void RemoveLayer(RegKeyNode& node, const RegKeyNode& layer)
    {
        for (const RegValueEntry& value : layer.values) {
            const RegValueEntry* own = node.FindValue(value.name);
            if (own && own->type == value.type && own->data == value.data)
                node.DeleteValue(value.name);
        }
        for (const auto& [folded, layerKey] : layer.subkeys) {
            auto own = node.subkeys.find(folded);
            if (own == node.subkeys.end())
                continue;
            RemoveLayer(*own->second, *layerKey);
            if (own->second->values.empty() && own->second->subkeys.empty())
                node.subkeys.erase(own);
        }
    }

    // Writes the hive beside its file and renames it into place, so that the file is always
    // either the old or the new hive, whole.
    LONG Save()
    {
        std::string temp = m_path + ".tmp";
        int fd = open(temp.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        bool ok = fd >= 0 && WriteAll(fd, FileText()) && fsync(fd) == 0
               && rename(temp.c_str(), m_path.c_str()) == 0;
        struct stat st;
        if (!ok || fstat(fd, &st) != 0) {
            if (fd >= 0)
                close(fd);
            unlink(temp.c_str());
            m_bLoaded = false;  // memory is ahead of the file: read it again next time
            return ERROR_CANTWRITE;
        }
        Keep(fd, FileIdentity::Of(st));
        return ERROR_SUCCESS;
    }

    // Holds the version in memory open: while it is, no new file can take its inode number,
    // so a replaced file is always told apart, however fast the replacements come.
    void Keep(int fd, const FileIdentity& identity)
    {
        if (m_file >= 0)
            close(m_file);
        m_file = fd;
        m_identity = identity;
        m_bLoaded = true;
    }

    const char* m_name;
    const bool m_bMachineWide;
    std::string m_path;
    std::string m_layerPath;  // "" when the hive has no machine-wide layer
    int m_heldLock = -1;  // the lock kept through a change set
    bool m_bDirty = false;  // changed in a change set, not saved yet
    int m_file = -1;
    FileIdentity m_identity;
    bool m_bLoaded = false;
    RegKeyNode m_root;   // the keys as the callers see them: the file's and the layer's
    RegKeyNode m_layer;  // the machine-wide layer as last read
};

std::mutex g_hivesMutex;  // guards the hives, the handle set and the change sets' count
Hive g_hives[2] = {Hive("HKEY_CURRENT_USER", false), Hive("HKEY_LOCAL_MACHINE", true)};
std::set<RegKeyHandle*> g_handles;
int g_changeSets = 0;

RegKeyHandle* Valid(HKEY key)
{
    if (key == &g_currentUser || key == &g_localMachine || g_handles.count(key))
        return key;
    return nullptr;
}

std::string Name(const char* utf8)
{
    return utf8 ? ToCp1251(utf8) : std::string();
}

// A name the hive file can hold: one line.
bool IsFileName(const char* utf8)
{
    return !utf8 || !std::strpbrk(utf8, "\r\n");
}

RegKeyNode* FindPath(RegKeyNode& root, const std::vector<std::string>& path)
{
    RegKeyNode* node = &root;
    for (size_t n = 0; node && n < path.size(); ++n)
        node = node->FindSubkey(path[n]);
    return node;
}

// Runs op on the key behind a handle that has the rights `need`.
LONG OnKey(HKEY key, REGSAM need, const std::function<LONG(RegKeyNode&, bool&)>& op)
{
    std::lock_guard lock(g_hivesMutex);
    RegKeyHandle* handle = Valid(key);
    if (!handle)
        return ERROR_INVALID_HANDLE;
    if ((handle->access & need) != need)
        return ERROR_ACCESS_DENIED;
    return g_hives[handle->hive].Access(
        [&](RegKeyNode& root, bool& changed) {
            RegKeyNode* node = FindPath(root, handle->path);
            return node ? op(*node, changed) : LONG(ERROR_KEY_DELETED);
        },
        g_changeSets > 0);
}

// Opens (create: makes) subKey below key and gives a new handle for it.
LONG OpenOrCreate(HKEY key, const char* subKey, REGSAM access, bool create, HKEY* result,
                  DWORD* disposition)
{
    if (!result || !IsFileName(subKey))
        return ERROR_INVALID_PARAMETER;
    std::vector<std::string> names = RegSplitPath(Name(subKey));
    std::vector<std::string> path;
    int hive = 0;
    bool created = false;
    LONG rc = OnKey(key, 0, [&](RegKeyNode& node, bool& changed) {
        RegKeyHandle* parent = key;
        RegKeyNode* at = &node;
        for (const std::string& name : names) {
            RegKeyNode* next = at->FindSubkey(name);
            if (!next && !create)
                return LONG(ERROR_FILE_NOT_FOUND);
            if (!next && !(parent->access & KEY_CREATE_SUB_KEY))
                return LONG(ERROR_ACCESS_DENIED);
            if (!next) {
                next = &at->Subkey(name);
                created = changed = true;
            }
            at = next;
        }
        hive = parent->hive;
        path = parent->path;
        path.insert(path.end(), names.begin(), names.end());
        return LONG(ERROR_SUCCESS);
    });
    if (rc != ERROR_SUCCESS)
        return rc;
    std::lock_guard lock(g_hivesMutex);
    *result = new RegKeyHandle{hive, path, access};
    g_handles.insert(*result);
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

// Copies data out as the query calls do: size needed always, ERROR_MORE_DATA when short.
LONG GiveData(const std::string& bytes, BYTE* data, DWORD* size)
{
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    if (!size)
        return ERROR_SUCCESS;
    DWORD capacity = *size;
    *size = static_cast<DWORD>(bytes.size());
    if (!data)
        return ERROR_SUCCESS;
    if (capacity < bytes.size())
        return ERROR_MORE_DATA;
    std::memcpy(data, bytes.data(), bytes.size());
    return ERROR_SUCCESS;
}

// Copies a name out: nameSize is the buffer's size, then the name's length.
LONG GiveName(const std::string& cp1251, char* name, DWORD* nameSize)
{
    if (!name || !nameSize)
        return ERROR_INVALID_PARAMETER;
    std::string utf8 = FromCp1251(cp1251);
    if (*nameSize <= utf8.size())
        return ERROR_MORE_DATA;
    std::memcpy(name, utf8.c_str(), utf8.size() + 1);
    *nameSize = static_cast<DWORD>(utf8.size());
    return ERROR_SUCCESS;
}

}  // namespace

RegistryChangeSet::RegistryChangeSet()
{
    std::lock_guard lock(g_hivesMutex);
    ++g_changeSets;
}

RegistryChangeSet::~RegistryChangeSet()
{
    std::lock_guard lock(g_hivesMutex);
    if (--g_changeSets > 0)
        return;
    for (Hive& hive : g_hives)
        hive.EndChangeSet();
}

HKEY const HKEY_CURRENT_USER = &g_currentUser;
HKEY const HKEY_LOCAL_MACHINE = &g_localMachine;

LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD, const char*, DWORD, REGSAM access,
                    const void*, HKEY* result, DWORD* disposition)
{
    return OpenOrCreate(key, subKey, access, true, result, disposition);
}

LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD, REGSAM access, HKEY* result)
{
    return OpenOrCreate(key, subKey, access, false, result, nullptr);
}

LONG RegCloseKey(HKEY key)
{
    std::lock_guard lock(g_hivesMutex);
    if (key == &g_currentUser || key == &g_localMachine)
        return ERROR_SUCCESS;
    if (!g_handles.erase(key))
        return ERROR_INVALID_HANDLE;
    delete key;
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY key, const char* name, DWORD*, DWORD* type, BYTE* data, DWORD* size)
{
    return OnKey(key, KEY_QUERY_VALUE, [&](RegKeyNode& node, bool&) {
        RegValueEntry* value = node.FindValue(Name(name));
        if (!value)
            return LONG(ERROR_FILE_NOT_FOUND);
        if (type)
            *type = value->type;
        return GiveData(value->data, data, size);
    });
}

LONG RegSetValueEx(HKEY key, const char* name, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    if ((!data && size) || !IsFileName(name))
        return ERROR_INVALID_PARAMETER;
    std::string bytes(reinterpret_cast<const char*>(data), data ? size : 0);
    return OnKey(key, KEY_SET_VALUE, [&](RegKeyNode& node, bool& changed) {
        RegValueEntry* value = node.FindValue(Name(name));
        changed = !value || value->type != type || value->data != bytes;
        if (changed)
            node.SetValue(Name(name), type, bytes);
        return LONG(ERROR_SUCCESS);
    });
}

LONG RegDeleteValue(HKEY key, const char* name)
{
    return OnKey(key, KEY_SET_VALUE, [&](RegKeyNode& node, bool& changed) {
        changed = node.DeleteValue(Name(name));
        return changed ? LONG(ERROR_SUCCESS) : LONG(ERROR_FILE_NOT_FOUND);
    });
}

LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD*, DWORD* type,
                  BYTE* data, DWORD* dataSize)
{
    return OnKey(key, KEY_QUERY_VALUE, [&](RegKeyNode& node, bool&) {
        if (index >= node.values.size())
            return LONG(ERROR_NO_MORE_ITEMS);
        const RegValueEntry& value = node.values[index];
        if (LONG rc = GiveName(value.name, name, nameSize); rc != ERROR_SUCCESS)
            return rc;
        if (type)
            *type = value.type;
        return GiveData(value.data, data, dataSize);
    });
}

LONG RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD*, char* cls,
                  DWORD* clsSize, void*)
{
    return OnKey(key, KEY_ENUMERATE_SUB_KEYS, [&](RegKeyNode& node, bool&) {
        if (index >= node.subkeys.size())
            return LONG(ERROR_NO_MORE_ITEMS);
        if (cls && clsSize && *clsSize > 0)
            cls[0] = '\0';
        if (clsSize)
            *clsSize = 0;
        return GiveName(std::next(node.subkeys.begin(), index)->second->name, name, nameSize);
    });
}

namespace {

// Deletes subKey below key; withChildren false refuses a key that has subkeys.
LONG DeleteSubkey(HKEY key, const char* subKey, bool withChildren)
{
    std::vector<std::string> names = RegSplitPath(Name(subKey));
    if (names.empty())
        return ERROR_INVALID_PARAMETER;
    return OnKey(key, 0, [&](RegKeyNode& node, bool& changed) {
        RegKeyNode* parent = &node;
        for (size_t n = 0; parent && n + 1 < names.size(); ++n)
            parent = parent->FindSubkey(names[n]);
        RegKeyNode* target = parent ? parent->FindSubkey(names.back()) : nullptr;
        if (!target)
            return LONG(ERROR_FILE_NOT_FOUND);
        if (!withChildren && !target->subkeys.empty())
            return LONG(ERROR_ACCESS_DENIED);
        parent->subkeys.erase(RegFoldName(names.back()));
        changed = true;
        return LONG(ERROR_SUCCESS);
    });
}

}  // namespace

LONG RegDeleteKey(HKEY key, const char* subKey)
{
    return DeleteSubkey(key, subKey, false);
}

LONG RegDeleteTree(HKEY key, const char* subKey)
{
    if (subKey && *subKey)
        return DeleteSubkey(key, subKey, true);
    return OnKey(key, 0, [&](RegKeyNode& node, bool& changed) {
        changed = !node.values.empty() || !node.subkeys.empty();
        node.values.clear();
        node.subkeys.clear();
        return LONG(ERROR_SUCCESS);
    });
}

}  // namespace plat
