// Shared memory and single copy: named file mappings on POSIX shared memory, the named mutex
// that tells a second copy of a program apart, and the process-shared instance counter (those
// two as files of the user's private runtime folder). Every object is the user's own: created
// exclusively with mode 0600, and its owner and mode are checked whenever it is opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

enum class ShareAccess { ReadOnly, ReadWrite };

// The files of an object that processes join (the named mutex, the counter) and of the gate that
// serialises their arrivals and departures, in the user's private runtime folder (both empty
// without one).
struct PresenceNames {
    std::string object, gate;
    static PresenceNames Of(const std::string& name);
};

// The outcome of creating or opening a named object.
enum class ShareResult { Ok, AlreadyExists, NotFound, AccessDenied, Failed };

// The POSIX name of a named object of the system: SharedObjectPrefix() and a keyed hash of the
// system's name under the runtime folder's secret, so that another user, who can list the names,
// can neither work one out nor take it first (and tests that each run in their own runtime
// folder never meet).
std::string SharedObjectName(const std::string& name);
// The start of the names of every object under that secret, "/zemil-<uid>-<tag>-", the tag a
// hash of the secret (what the user's own tools list, and what a new secret removes).
std::string SharedObjectPrefix(const std::string& secret);

// A mapped view of a file mapping; unmapped with the object. A read-only view refuses writes
// (a write faults, as it does on Windows).
class SharedView {
public:
    SharedView() = default;
    SharedView(void* data, size_t size) : m_pData(data), m_nSize(size) {}
    SharedView(SharedView&& other) noexcept;
    SharedView& operator=(SharedView&& other) noexcept;
    SharedView(const SharedView&) = delete;
    SharedView& operator=(const SharedView&) = delete;
    ~SharedView();

    bool IsValid() const { return m_pData != nullptr; }
    void* Data() const { return m_pData; }
    size_t Size() const { return m_nSize; }
    template <class T>
    T* As() const { return static_cast<T*>(m_pData); }

    // Gives up ownership: the view stays mapped until the process ends.
    void* Release();

private:
    void* m_pData = nullptr;
    size_t m_nSize = 0;
};

// A named file mapping. Create never opens an existing object: a taken name is reported, and
// Replace is the only way to take over a name known to be left by a process that died. The
// creator removes the name when it closes the mapping; views already made stay valid.
class FileMapping {
public:
    FileMapping() = default;
    FileMapping(FileMapping&& other) noexcept;
    FileMapping& operator=(FileMapping&& other) noexcept;
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;
    ~FileMapping();

    // Creates the mapping of `size` zeroed bytes.
    ShareResult Create(const std::string& name, size_t size);
    // Removes an object left under `name` and creates the mapping anew.
    ShareResult Replace(const std::string& name, size_t size);
    // Opens an existing mapping for reading, or for reading and writing.
    ShareResult Open(const std::string& name, ShareAccess access);

    bool IsOpen() const { return m_fd >= 0; }
    size_t Size() const { return m_nSize; }
    // Maps the first `size` bytes (0: the whole mapping); an invalid view when that fails.
    SharedView MapView(ShareAccess access, size_t size = 0) const;
    void Close();

private:
    int m_fd = -1;
    size_t m_nSize = 0;
    ShareAccess m_access = ShareAccess::ReadOnly;
    bool m_bCreator = false;
    std::string m_strName;
};

// A named mutex as far as a single-copy check needs it: the first process to create it learns
// Ok, every other process that creates it while one holder still runs learns AlreadyExists.
// A holder keeps it until it closes it or ends (a killed holder frees it too).
class NamedMutex {
public:
    NamedMutex() = default;
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;
    ~NamedMutex();

    ShareResult Create(const std::string& name);
    // The last holder to close removes the lock object.
    void Close();

private:
    int m_fd = -1;
    PresenceNames m_names;
};

// A 32-bit counter shared by every process that opened it under the same name. It lives while
// any of them runs; the first process to open it when none runs finds it at 0.
class SharedCounter {
public:
    SharedCounter() = default;
    SharedCounter(const SharedCounter&) = delete;
    SharedCounter& operator=(const SharedCounter&) = delete;
    ~SharedCounter();

    ShareResult Open(const std::string& name);
    // Adds `delta` atomically and returns the value before the add.
    int32_t ExchangeAdd(int32_t delta);
    int32_t Value() const;
    // The last user to close removes the counter object.
    void Close();

private:
    int m_fd = -1;
    int32_t* m_pValue = nullptr;
    PresenceNames m_names;
};

}  // namespace plat
