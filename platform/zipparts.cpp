// Zip reading and writing through libzip, in memory.
#include "platform/zipparts.h"

#include <zip.h>

#include <memory>

namespace plat {

namespace {

// Converts between a zip held in a string and the ordered list of named parts, using libzip on
// memory buffers only. Read checks each directory entry against the limits before ReadEntry
// allocates room for its data. Write queues the parts, lets zip_close produce the archive, then
// reads the result back from the target buffer. Open archives sit in a handle that discards them,
// so an early return closes them without writing changes.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// Copies the message before zip_error_fini releases it; the error must not be used again without a
// new init.
std::string ErrorText(zip_error_t* error)
{
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

// Reads one entry whole, checking its size against what the directory says.
bool ReadEntry(zip_t* archive, zip_uint64_t index, size_t size, std::string& data)
{
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file)
        return false;
    data.resize(size);
    zip_int64_t got = size ? zip_fread(file, data.data(), size) : 0;
    char extra;
    // Asking for one more byte must give 0, which catches an entry that unpacks to more than its
    // declared size.
    bool whole = got == static_cast<zip_int64_t>(size) && zip_fread(file, &extra, 1) == 0;
    // zip_fclose stands left of && so that the entry is closed even when the read has already
    // failed.
    whole = zip_fclose(file) == 0 && whole;  // the checksum is checked on close
    return whole;
}

}  // namespace

bool ZipParts::Read(const std::string& bytes, std::string& error)
{
    // Parts from an earlier read are dropped first. After a failure the list may hold the entries
    // read before the bad one, so use it only when the result is true.
    m_parts.clear();
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 tells libzip not to free the buffer, which stays the caller's and must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    if (!source) {
        error = ErrorText(&zipError);
        return false;
    }
    ZipHandle archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
    if (!archive) {
        // The archive takes over the source only when opening succeeds, so it is freed here on
        // failure.
        zip_source_free(source);
        error = "не архив zip: " + ErrorText(&zipError);
        return false;
    }
    zip_error_fini(&zipError);
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<zip_uint64_t>(count) > kMaxParts) {
        error = "слишком много частей";
        return false;
    }
    size_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        // libzip marks which fields it filled in; name and size are used only once their bits are
        // confirmed.
        if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)
            || !(stat.valid & ZIP_STAT_SIZE)) {
            error = "повреждён каталог архива";
            return false;
        }
        total += stat.size;
        // Both limits are inclusive: four parts of 64 MiB reach the total of 256 MiB exactly, and
        // one more byte is refused. A size big enough to wrap the sum already fails the part
        // limit.
        if (stat.size > kMaxPartSize || total > kMaxTotalSize) {
            error = std::string("слишком большая часть ") + stat.name;
            return false;
        }
        ZipPart part{stat.name, {}};
        if (!ReadEntry(archive.get(), i, static_cast<size_t>(stat.size), part.data)) {
            error = "повреждена часть " + part.name;
            return false;
        }
        m_parts.push_back(std::move(part));
    }
    return true;
}

std::string ZipParts::Write(std::string& error) const
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    if (!target) {
        error = ErrorText(&zipError);
        return {};
    }
    zip_source_keep(target);  // read back after the archive is closed
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(target, zip_source_free);
    ZipHandle archive(zip_open_from_source(target, ZIP_TRUNCATE, &zipError));
    if (!archive) {
        error = ErrorText(&zipError);
        return {};
    }
    zip_error_fini(&zipError);
    for (const ZipPart& part : m_parts) {
        // The data isn't copied: libzip reads it during zip_close, so the parts must stay
        // unchanged until then.
        zip_source_t* data = zip_source_buffer(archive.get(), part.data.data(), part.data.size(), 0);
        // Without an overwrite flag, a second part of the same name fails here and ends the whole
        // write.
        zip_int64_t index = data ? zip_file_add(archive.get(), part.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A successful add hands the source to the archive; after a failed one it is still
            // ours to free.
            zip_source_free(data);
            error = zip_strerror(archive.get());
            return {};
        }
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    }
    // Compression happens here. On failure the archive stays open, so its message can be read and
    // the handle still discards it.
    if (zip_close(archive.get()) != 0) {
        error = zip_strerror(archive.get());
        return {};
    }
    archive.release();  // closed: nothing left to discard
    std::string bytes;
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) != 0 || zip_source_open(target) != 0) {
        error = "архив не собран";
        return {};
    }
    bytes.resize(static_cast<size_t>(stat.size));
    zip_int64_t got = zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    if (got != static_cast<zip_int64_t>(bytes.size())) {
        error = "архив не собран";
        return {};
    }
    return bytes;
}

// The first match wins if names repeat. The pointer leads into the vector, so a later Add or Read
// can invalidate it.
ZipPart* ZipParts::Find(const std::string& name)
{
    for (ZipPart& part : m_parts)
        if (part.name == name)
            return &part;
    return nullptr;
}

const ZipPart* ZipParts::Find(const std::string& name) const
{
    return const_cast<ZipParts*>(this)->Find(name);
}

}  // namespace plat
