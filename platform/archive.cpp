// The archive's byte layouts: numbers, strings, counts and the object form's tags, and
// whole-file loading and atomic saving.
#include "platform/archive.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QString>

#include <cerrno>
#include <bit>
#include <cstring>
#include <memory>

namespace plat {

// Turns numbers, strings, counts and object graphs into a flat byte buffer and back. Typed
// operators, counts, strings and tags all pass through Write when storing, or through Read and
// ReadUpTo when loading, which check the mode and move the read position. Objects are numbered
// together with their classes in one sequence starting at 1. The writer keeps the numbers in
// m_stored and the reader rebuilds them by position in m_loaded, so both sides must add entries in
// exactly the same order. Numbers are copied straight from memory, hence the check on byte order
// here.
static_assert(std::endian::native == std::endian::little, "the archive's numbers are little-endian");

namespace {

// Tags of the object form.
constexpr uint16_t nullTag = 0;
constexpr uint16_t newClassTag = 0xFFFF;
constexpr uint16_t classTag = 0x8000;
constexpr uint32_t bigClassTag = 0x80000000u;
// Indexes below this fit in the tag itself; others follow it as 32 bits. The largest short class
// reference is therefore 0x8000 | 0x7FFE = 0xFFFE, which can't be mistaken for newClassTag.
constexpr uint16_t bigObjectTag = 0x7FFF;
// Keeps every index clear of the top bit, which marks a class in the 32-bit form.
constexpr uint32_t maxMapCount = 0x3FFFFFFE;
// A class name in the archive is shorter than this.
constexpr size_t maxClassName = 64;
// Objects inside objects deeper than this are a damaged archive, not data: the reader recurses.
constexpr unsigned maxObjectDepth = 64;

}  // namespace

// The message carries the cause as its number: fileNotFound for a.dat gives "file error 2: a.dat".
FileError::FileError(Cause cause, const std::string& fileName)
    : std::runtime_error("file error " + std::to_string(cause) + ": " + fileName), m_cause(cause),
      m_fileName(fileName)
{
}

// Several errno values share a cause, such as an exhausted quota and a full disk. A value not
// listed, zero included, becomes genericException.
FileError::Cause FileError::FromErrno(int error)
{
    switch (error) {
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS: return accessDenied;
    case ENOSPC:
    case EDQUOT: return diskFull;
    case EIO: return hardIO;
    default: return genericException;
    }
}

Archive::Archive() : m_mode(store) {}

Archive::Archive(std::vector<uint8_t> bytes, const std::string& fileName)
    : m_mode(load), m_bytes(std::move(bytes)), m_fileName(fileName)
{
}

void Archive::Fail(ArchiveError::Cause cause, const std::string& what) const
{
    throw ArchiveError(cause, what + (m_fileName.empty() ? "" : ": " + m_fileName), m_fileName);
}

// A position equal to the size is allowed and leaves nothing to read.
void Archive::Seek(size_t position)
{
    if (position > m_bytes.size())
        Fail(ArchiveError::endOfFile, "seek beyond the end of the archive");
    m_pos = position;
}

void Archive::Write(const void* data, size_t size)
{
    if (IsLoading())
        Fail(ArchiveError::readOnly, "write to a loading archive");
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

// A short read is no error here: the size is cut to what remains, possibly to zero, and the
// position moves by that much.
size_t Archive::ReadUpTo(void* data, size_t size)
{
    if (IsStoring())
        Fail(ArchiveError::writeOnly, "read from a storing archive");
    size = std::min(size, Remaining());
    if (size)
        std::memcpy(data, m_bytes.data() + m_pos, size);
    m_pos += size;
    return size;
}

void Archive::Read(void* data, size_t size)
{
    // Checked before anything is copied, so a short read leaves the position and the caller's data
    // unchanged. A storing archive skips this check and gets the writeOnly error from ReadUpTo.
    if (IsLoading() && size > Remaining())
        Fail(ArchiveError::endOfFile, "unexpected end of the archive");
    ReadUpTo(data, size);
}

// The width in the archive is sizeof T, so changing an operator's argument type changes the
// format.
template <typename T>
Archive& Archive::put(T v)
{
    Write(&v, sizeof v);
    return *this;
}

template <typename T>
Archive& Archive::get(T& v)
{
    Read(&v, sizeof v);
    return *this;
}

Archive& Archive::operator<<(bool v) { return put<uint8_t>(v ? 1 : 0); }
Archive& Archive::operator<<(char v) { return put(v); }
Archive& Archive::operator<<(int8_t v) { return put(v); }
Archive& Archive::operator<<(uint8_t v) { return put(v); }
Archive& Archive::operator<<(int16_t v) { return put(v); }
Archive& Archive::operator<<(uint16_t v) { return put(v); }
Archive& Archive::operator<<(int32_t v) { return put(v); }
Archive& Archive::operator<<(uint32_t v) { return put(v); }
Archive& Archive::operator<<(int64_t v) { return put(v); }
Archive& Archive::operator<<(uint64_t v) { return put(v); }
Archive& Archive::operator<<(float v) { return put(v); }
Archive& Archive::operator<<(double v) { return put(v); }

Archive& Archive::operator>>(bool& v)
{
    // Read as a byte first, because a bool must not hold a bit pattern other than 0 or 1. Any
    // nonzero byte counts as true.
    uint8_t byte;
    get(byte);
    v = byte != 0;
    return *this;
}

Archive& Archive::operator>>(char& v) { return get(v); }
Archive& Archive::operator>>(int8_t& v) { return get(v); }
Archive& Archive::operator>>(uint8_t& v) { return get(v); }
Archive& Archive::operator>>(int16_t& v) { return get(v); }
Archive& Archive::operator>>(uint16_t& v) { return get(v); }
Archive& Archive::operator>>(int32_t& v) { return get(v); }
Archive& Archive::operator>>(uint32_t& v) { return get(v); }
Archive& Archive::operator>>(int64_t& v) { return get(v); }
Archive& Archive::operator>>(uint64_t& v) { return get(v); }
Archive& Archive::operator>>(float& v) { return get(v); }
Archive& Archive::operator>>(double& v) { return get(v); }

void Archive::WriteCount(uint32_t count)
{
    // 0xFFFF is the escape, so a count of 65535 already takes the long form: 65534 is written as
    // FE FF, 65535 as FF FF FF FF 00 00.
    if (count < 0xFFFF) {
        *this << static_cast<uint16_t>(count);
    } else {
        *this << static_cast<uint16_t>(0xFFFF) << count;
    }
}

uint32_t Archive::ReadCount()
{
    uint16_t word;
    *this >> word;
    if (word != 0xFFFF)
        return word;
    uint32_t count;
    *this >> count;
    return count;
}

uint32_t Archive::ReadCount(size_t elementSize)
{
    uint32_t count = ReadCount();
    // Dividing rather than multiplying keeps a huge count from overflowing. With 100 bytes left
    // and 8-byte elements, 12 passes and 13 fails. An element size of zero turns the check off.
    if (elementSize && count > Remaining() / elementSize)
        Fail(ArchiveError::endOfFile, "element count beyond the end of the archive");
    return count;
}

void Archive::WriteString(const std::string& utf8)
{
    // The prefix counts converted bytes, not UTF-8 ones: 200 Cyrillic letters take 400 bytes in
    // UTF-8 but 200 in the archive, so one length byte is enough.
    std::string text = ToCp1251(utf8);
    size_t length = text.size();
    // Each width gives up its top value as the escape to the next, and the 16-bit form also leaves
    // 0xFFFE free for the Unicode marker. A length of 300 becomes FF 2C 01.
    if (length < 0xFF) {
        *this << static_cast<uint8_t>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<uint8_t>(0xFF) << static_cast<uint16_t>(length);
    } else if (length < 0xFFFFFFFFu) {
        *this << static_cast<uint8_t>(0xFF) << static_cast<uint16_t>(0xFFFF)
              << static_cast<uint32_t>(length);
    } else {
        Fail(ArchiveError::badString, "string too long for the archive");
    }
    Write(text.data(), length);
}

// The length prefix; a Unicode marker (0xFF 0xFFFE) before it makes the characters UTF-16.
uint64_t Archive::ReadStringLength(size_t& charSize)
{
    charSize = 1;
    uint8_t byte;
    *this >> byte;
    if (byte < 0xFF)
        return byte;
    uint16_t word;
    *this >> word;
    if (word == 0xFFFE) {
        charSize = 2;
        *this >> byte;
        if (byte < 0xFF)
            return byte;
        *this >> word;
    }
    if (word < 0xFFFF)
        return word;
    uint32_t dword;
    *this >> dword;
    if (dword < 0xFFFFFFFFu)
        return dword;
    uint64_t qword;
    *this >> qword;
    return qword;
}

std::string Archive::ReadString()
{
    size_t charSize;
    uint64_t length = ReadStringLength(charSize);
    // Tested before any storage is allocated, so a damaged length can't ask for a huge string. The
    // division also keeps length * 2 below from overflowing.
    if (length > Remaining() / charSize)
        Fail(ArchiveError::endOfFile, "string beyond the end of the archive");
    if (charSize == 1) {
        std::string text(length, '\0');
        Read(text.data(), length);
        return FromCp1251(text);
    }
    std::u16string units(length, u'\0');
    Read(units.data(), length * 2);
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())).toStdString();
}

// Writes nothing when the pointer is new, so the caller can go on to the full form. Entries are
// keyed by address: an object must stay alive until storing ends, or another one at the same
// address would be written as a reference to it.
bool Archive::WriteReference(const void* written, uint16_t smallTag, uint32_t bigTag)
{
    auto known = m_stored.find(written);
    if (known == m_stored.end())
        return false;
    uint32_t index = known->second;
    if (index < bigObjectTag)
        *this << static_cast<uint16_t>(smallTag | index);
    else
        *this << bigObjectTag << (bigTag | index);
    return true;
}

void Archive::WriteClass(const CRuntimeClass* cls)
{
    if (cls->m_wSchema == 0xFFFF)
        Fail(ArchiveError::badClass, std::string("class is not archivable: ") + cls->m_lpszClassName);
    if (WriteReference(cls, classTag, bigClassTag))
        return;
    size_t length = std::strlen(cls->m_lpszClassName);
    *this << newClassTag << static_cast<uint16_t>(cls->m_wSchema) << static_cast<uint16_t>(length);
    Write(cls->m_lpszClassName, length);
    // Numbered only after its name is written, and before the object that needed it. The first
    // object stored thus has class 1 and is itself 2; a second of that class starts with tag
    // 0x8001 and becomes 3.
    m_stored.emplace(cls, static_cast<uint32_t>(m_stored.size() + 1));
}

void Archive::WriteObject(const CObject* object)
{
    if (!object) {
        *this << nullTag;
        return;
    }
    if (WriteReference(object, 0, 0))
        return;
    if (m_stored.size() + 1 >= maxMapCount)
        Fail(ArchiveError::badIndex, "too many objects in one archive");
    WriteClass(object->GetRuntimeClass());
    // Entered before its contents are written, so that objects inside it get later numbers, as in
    // ReadObject, and a pointer back to it becomes a reference instead of endless recursion.
    m_stored.emplace(object, static_cast<uint32_t>(m_stored.size() + 1));
    const_cast<CObject*>(object)->Serialize(*this);
}

const CRuntimeClass* Archive::LoadClassName(unsigned* schema)
{
    uint16_t fileSchema, length;
    *this >> fileSchema >> length;
    // Strictly shorter than the buffer, so the zero-filled array below always keeps a terminator.
    if (length >= maxClassName || length > Remaining())
        Fail(ArchiveError::badClass, "bad class name in the archive");
    char name[maxClassName] = {};
    Read(name, length);
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    if (!cls || !cls->m_pfnCreateObject || cls->m_wSchema == 0xFFFF)
        Fail(ArchiveError::badClass, std::string("unknown class in the archive: ") + name);
    // A versionable class accepts a differing schema; its Serialize can ask GetObjectSchema which
    // one the file has.
    if (cls->m_wSchema != fileSchema && !(cls->m_wSchema & VERSIONABLE_SCHEMA))
        Fail(ArchiveError::badSchema, std::string("unexpected schema of class ") + name);
    *schema = fileSchema;
    return cls;
}

const CRuntimeClass* Archive::ReadClass(const CRuntimeClass* requested, unsigned* schema,
                                        uint32_t* objectTag)
{
    uint16_t tag;
    *this >> tag;
    uint32_t fullTag;
    if (tag == bigObjectTag)
        *this >> fullTag;
    else
        fullTag = (static_cast<uint32_t>(tag & classTag) << 16) | (tag & ~classTag);
    if (!(fullTag & bigClassTag)) {
        *objectTag = fullTag;
        return nullptr;
    }
    const CRuntimeClass* cls;
    if (tag == newClassTag) {
        cls = LoadClassName(schema);
        // Takes the next index just as WriteClass does, and keeps the file's schema, since later
        // references to the class carry only the index.
        m_loaded.push_back({cls, nullptr, *schema});
    } else {
        uint32_t index = fullTag & ~bigClassTag;
        // Index 0 is the null object, and an entry without a class is an object, so neither can be
        // named by a class tag.
        if (index == 0 || index >= m_loaded.size() || !m_loaded[index].cls)
            Fail(ArchiveError::badIndex, "bad class reference in the archive");
        cls = m_loaded[index].cls;
        *schema = m_loaded[index].schema;
    }
    if (requested && !cls->IsDerivedFrom(requested))
        Fail(ArchiveError::badClass, std::string("unexpected class in the archive: ") +
                                         cls->m_lpszClassName);
    return cls;
}

CObject* Archive::ReadObject(const CRuntimeClass* requested)
{
    unsigned schema = 0;
    uint32_t objectTag = 0;
    const CRuntimeClass* cls = ReadClass(requested, &schema, &objectTag);
    if (!cls)
        return ReferencedObject(objectTag, requested);
    if (m_loaded.size() >= maxMapCount)
        Fail(ArchiveError::badIndex, "too many objects in one archive");
    // Tested before the increment: 64 levels are read and the 65th is refused.
    if (m_depth >= maxObjectDepth)
        Fail(ArchiveError::badIndex, "objects nested too deeply in the archive");
    // Owned here until its contents are read: a read that throws leaves nothing behind.
    std::unique_ptr<CObject> object(cls->CreateObject());
    // The index is kept rather than a reference to the entry, because reading nested objects grows
    // m_loaded and may move its entries.
    size_t index = m_loaded.size();
    m_loaded.push_back({nullptr, object.get()});
    {
        // Restored however the contents' reading ends.
        struct Nesting {
            Archive& ar;
            unsigned outerSchema;
            // Gives the outer object its own schema back, so that it can still ask for it after
            // reading an object inside itself.
            ~Nesting() { --ar.m_depth; ar.m_objectSchema = outerSchema; }
        } nesting{*this, m_objectSchema};
        ++m_depth;
        m_objectSchema = schema;
        try {
            object->Serialize(*this);
        } catch (...) {
            // Starts after this object's own entry, which the unique_ptr frees. That entry stays
            // incomplete, so ReferencedObject will not hand out its pointer.
            DeleteObjectsSince(index + 1);
            throw;
        }
    }
    m_loaded[index].complete = true;
    return object.release();
}

void Archive::DeleteObjectsSince(size_t mark)
{
    for (size_t i = mark; i < m_loaded.size(); ++i) {
        Loaded& loaded = m_loaded[i];
        // Skips classes, objects still being read and those already deleted. Clearing the flag is
        // what keeps a second call over the same range from deleting twice.
        if (loaded.complete) {
            delete loaded.object;
            loaded.object = nullptr;
            loaded.complete = false;
        }
    }
}

// An object read before. Only a completely read object may be referred to: a reference into
// an object still being read would let its container hold itself and free itself on failure.
CObject* Archive::ReferencedObject(uint32_t tag, const CRuntimeClass* requested)
{
    // Tag 0 passes this and the next checks and returns the null object of entry 0, whatever class
    // was requested.
    if (tag >= m_loaded.size() || m_loaded[tag].cls)
        Fail(ArchiveError::badIndex, "bad object reference in the archive");
    const Loaded& loaded = m_loaded[tag];
    if (tag != 0 && !loaded.complete)
        Fail(ArchiveError::badIndex, "reference to an object not read completely");
    if (loaded.object && requested && !loaded.object->IsKindOf(requested))
        Fail(ArchiveError::badClass, "unexpected class of a referenced object");
    return loaded.object;
}

Archive LoadArchiveFile(const std::string& path, size_t maxSize)
{
    std::string bytes = ReadRegularFile(path, maxSize);
    return Archive(std::vector<uint8_t>(bytes.begin(), bytes.end()), path);
}

void SaveArchiveFile(const Archive& archive, const std::string& path)
{
    TempFileBeside file(path);
    file.Write(archive.Bytes());
    // Must come last: if Write throws, the commit is never reached.
    file.Commit();
}

}  // namespace plat
