// Binary archive byte-compatible with the class library's archive of the Windows program:
// little-endian numbers, strings with the 1/3/7-byte length prefix (code page 1251 on the
// wire, UTF-8 here; the Unicode marker form is accepted on reading), element counts, raw
// blocks and the object form (class tags with schema and name, back references).
#pragma once

#include "platform/object.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

// Raised on a short or malformed read; callers turn it into the message the system shows.
// Causes are numbered as the class library numbers them.
class ArchiveError : public std::runtime_error {
public:
    enum Cause {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
        badString = genericException,  // a string the archive cannot hold
    };
    ArchiveError(Cause cause, const std::string& what, const std::string& fileName = {})
        : std::runtime_error(what), m_cause(cause), m_fileName(fileName) {}
    Cause cause() const { return m_cause; }
    const std::string& fileName() const { return m_fileName; }

private:
    Cause m_cause;
    std::string m_fileName;
};

// Raised when an archive file cannot be opened, read or written; causes are numbered as the
// class library numbers its file errors.
class FileError : public std::runtime_error {
public:
    enum Cause {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        hardIO = 10,
        diskFull = 13,
    };
    FileError(Cause cause, const std::string& fileName);
    Cause cause() const { return m_cause; }
    const std::string& fileName() const { return m_fileName; }
    // The cause of a failed system call's errno.
    static Cause FromErrno(int error);

private:
    Cause m_cause;
    std::string m_fileName;
};

class Archive {
public:
    enum Mode { store, load };

    // A storing archive that collects bytes in its own buffer.
    Archive();
    // A loading archive over bytes (the archive keeps a copy). fileName goes into errors.
    explicit Archive(std::vector<uint8_t> bytes, const std::string& fileName = {});
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    Archive(Archive&&) = default;
    Archive& operator=(Archive&&) = default;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }
    const std::string& FileName() const { return m_fileName; }

    // Storing: what has been written so far. Loading: the whole input.
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    // Loading: bytes not read yet.
    size_t Remaining() const { return m_bytes.size() - m_pos; }
    // Loading: the read position, and moving it (beyond the end raises endOfFile).
    size_t Position() const { return m_pos; }
    void Seek(size_t position);

    void Write(const void* data, size_t size);
    void Read(void* data, size_t size);  // throws ArchiveError(endOfFile) when short
    // Reads what there is, up to size bytes, and returns how many were read.
    size_t ReadUpTo(void* data, size_t size);

    void WriteCount(uint32_t count);  // 16-bit, or 0xFFFF and 32-bit
    uint32_t ReadCount();
    // A count of elements of at least elementSize bytes each; more than the input can hold
    // raises endOfFile, so callers may size their storage from it.
    uint32_t ReadCount(size_t elementSize);

    // Strings: UTF-8 here, code page 1251 in the archive.
    void WriteString(const std::string& utf8);
    std::string ReadString();

    // The object form. A null object is written as a null tag; an object written before as a
    // reference to it. ReadObject returns a new object owned by the caller, the same pointer
    // again for a back reference to an object read completely, or null; `requested` (when
    // given) is the class the object must be of. An object whose reading throws is deleted.
    void WriteObject(const CObject* object);
    CObject* ReadObject(const CRuntimeClass* requested = nullptr);
    template <typename T> T* ReadObject() { return static_cast<T*>(ReadObject(T::StaticClass())); }
    // A container whose reading fails frees what it read: every object that the archive made
    // since the mark and read completely, those inside other objects included, each once and
    // then forgotten. Objects from before the mark that it refers back to stay.
    size_t ObjectMark() const { return m_loaded.size(); }
    void DeleteObjectsSince(size_t mark);
    // The schema of the object being loaded, as the archive gave it.
    unsigned GetObjectSchema() const { return m_objectSchema; }

    Archive& operator<<(bool v);
    Archive& operator<<(char v);
    Archive& operator<<(int8_t v);
    Archive& operator<<(uint8_t v);
    Archive& operator<<(int16_t v);
    Archive& operator<<(uint16_t v);
    Archive& operator<<(int32_t v);
    Archive& operator<<(uint32_t v);
    Archive& operator<<(int64_t v);
    Archive& operator<<(uint64_t v);
    Archive& operator<<(float v);
    Archive& operator<<(double v);
    Archive& operator<<(const std::string& utf8) { WriteString(utf8); return *this; }
    Archive& operator<<(const CObject* object) { WriteObject(object); return *this; }

    Archive& operator>>(bool& v);
    Archive& operator>>(char& v);
    Archive& operator>>(int8_t& v);
    Archive& operator>>(uint8_t& v);
    Archive& operator>>(int16_t& v);
    Archive& operator>>(uint16_t& v);
    Archive& operator>>(int32_t& v);
    Archive& operator>>(uint32_t& v);
    Archive& operator>>(int64_t& v);
    Archive& operator>>(uint64_t& v);
    Archive& operator>>(float& v);
    Archive& operator>>(double& v);
    Archive& operator>>(std::string& utf8) { utf8 = ReadString(); return *this; }
    Archive& operator>>(CObject*& object) { object = ReadObject(); return *this; }

    [[noreturn]] void Fail(ArchiveError::Cause cause, const std::string& what) const;

private:
    template <typename T> Archive& put(T v);
    template <typename T> Archive& get(T& v);
    uint64_t ReadStringLength(size_t& charSize);
    // Writes a reference to a class or object written before; false when it is new.
    bool WriteReference(const void* written, uint16_t smallTag, uint32_t bigTag);
    void WriteClass(const CRuntimeClass* cls);
    // Reads a class tag: the class, or null with *objectTag set for an object reference.
    const CRuntimeClass* ReadClass(const CRuntimeClass* requested, unsigned* schema,
                                   uint32_t* objectTag);
    const CRuntimeClass* LoadClassName(unsigned* schema);
    CObject* ReferencedObject(uint32_t tag, const CRuntimeClass* requested);

    // One entry of the loading map: a class or an object (index 0 is the null object).
    struct Loaded {
        const CRuntimeClass* cls = nullptr;
        CObject* object = nullptr;
        unsigned schema = 0;  // the file's schema of a class
        bool complete = false;  // an object whose contents have been read
    };

    Mode m_mode;
    std::vector<uint8_t> m_bytes;
    size_t m_pos = 0;
    std::string m_fileName;
    std::unordered_map<const void*, uint32_t> m_stored;  // classes and objects written
    std::vector<Loaded> m_loaded{Loaded{}};
    unsigned m_objectSchema = ~0u;
    unsigned m_depth = 0;  // objects being read, one inside the other
};

// A loading archive over the whole of a regular file of at most maxSize bytes; FileError when
// it cannot be read, is no regular file or is bigger.
constexpr size_t kMaxArchiveFile = 64u << 20;
Archive LoadArchiveFile(const std::string& path, size_t maxSize = kMaxArchiveFile);
// Saves a storing archive's bytes: a temporary file beside the target, renamed over it once
// complete, so that a failed save leaves the old file as it was. FileError on failure.
void SaveArchiveFile(const Archive& archive, const std::string& path);

}  // namespace plat
