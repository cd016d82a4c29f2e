// The libzip functions the program calls, defined here and passed on to
// libzip loaded at the first call: the archive is written only when the
// household sends its survey file, so the program starts without libzip.

#include "OnDemandLibrary.h"

#include <zip.h>

namespace {

// Filled by position in libzip(), so the order must match there. The function types all differ, so
// a swapped pair does not compile.
struct Zip
{
    decltype(&::zip_open) open;
    decltype(&::zip_close) close;
    decltype(&::zip_discard) discard;
    decltype(&::zip_source_file) source_file;
    decltype(&::zip_source_free) source_free;
    decltype(&::zip_file_add) file_add;
    decltype(&::zip_set_file_compression) set_file_compression;
    decltype(&::zip_file_set_encryption) file_set_encryption;
};

const Zip &libzip()
{
    // Runs once, at the first zip call. After a failed load the pointers stay null and later calls
    // do not try again; after a successful one the library stays loaded when `lib` is destroyed.
    static const Zip api = [] {
        vanto::OnDemandLibrary lib(VANTO_ZIP_LIBRARY);
#define VANTO_RESOLVE(f) lib.resolve<decltype(&::zip_##f)>("zip_" #f)
        return Zip{VANTO_RESOLVE(open),
                   VANTO_RESOLVE(close),
                   VANTO_RESOLVE(discard),
                   VANTO_RESOLVE(source_file),
                   VANTO_RESOLVE(source_free),
                   VANTO_RESOLVE(file_add),
                   VANTO_RESOLVE(set_file_compression),
                   VANTO_RESOLVE(file_set_encryption)};
#undef VANTO_RESOLVE
    }();
    return api;
}

} // namespace

extern "C" {

zip_t *zip_open(const char *path, int flags, int *error)
{
    if (libzip().open)
        return libzip().open(path, flags, error);
    // The caller may pass null for `error`. ZIP_ER_OPEN makes a missing library look like a file
    // that could not be opened, so the caller's usual error path handles it.
    if (error)
        *error = ZIP_ER_OPEN;
    return nullptr;
}

int zip_close(zip_t *archive)
{
    // -1 is libzip's own failure value. After a failed close the archive still exists and has to
    // be released with zip_discard.
    return libzip().close ? libzip().close(archive) : -1;
}

void zip_discard(zip_t *archive)
{
    if (libzip().discard)
        libzip().discard(archive);
}

zip_source_t *zip_source_file(zip_t *archive, const char *file, zip_uint64_t start,
                              zip_int64_t length)
{
    return libzip().source_file ? libzip().source_file(archive, file, start, length) : nullptr;
}

void zip_source_free(zip_source_t *source)
{
    if (libzip().source_free)
        libzip().source_free(source);
}

zip_int64_t zip_file_add(zip_t *archive, const char *name, zip_source_t *source, zip_flags_t flags)
{
    // The result is the new entry's index, which the two functions below take as unsigned, so -1
    // must be caught first. On success the archive owns `source`; on failure the caller still has
    // to free it.
    return libzip().file_add ? libzip().file_add(archive, name, source, flags) : -1;
}

int zip_set_file_compression(zip_t *archive, zip_uint64_t index, zip_int32_t method,
                             zip_uint32_t flags)
{
    return libzip().set_file_compression
               ? libzip().set_file_compression(archive, index, method, flags)
               : -1;
}

int zip_file_set_encryption(zip_t *archive, zip_uint64_t index, zip_uint16_t method,
                            const char *password)
{
    // Each pointer is tested on its own. A libzip lacking just this function would still add
    // files, and -1 would be the only sign that the entry is not encrypted.
    return libzip().file_set_encryption
               ? libzip().file_set_encryption(archive, index, method, password)
               : -1;
}

} // extern "C"
