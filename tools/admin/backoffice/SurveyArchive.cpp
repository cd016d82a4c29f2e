/*
 * Packs a survey database into an encrypted zip archive and gets it back out, into memory or a
 * file. Unpacking goes through extractSurveyImage, which checks the archive and its one entry
 * first and then takes one of two ways: AES entries that are deflated or stored are read raw,
 * decrypted by openWinZipAes and inflated with zlib, while the rest are read through libzip. Both
 * ways hold to the limit MaxDatabaseBytes. Unpacking reports a bad archive as ArchiveRejected and
 * a target it cannot write as AdminError; surveyEntrySizes gives zeros instead.
 */
#include "SurveyArchive.h"

#include "WinZipAes.h"
#include "admin/SurveyFile.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <memory>
#include <zip.h>
#include <zlib.h>

namespace vanto::admin {

namespace {

QString zipMessage(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to error, so it is copied into a QString before zip_error_fini frees it.
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

struct ZipCloser
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct ZipFileCloser
{
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

// A household's week is a few megabytes; far more is no survey file and must
// not fill the memory.
constexpr zip_uint64_t MaxDatabaseBytes = zip_uint64_t(1) << 29;

// 0 stands for a method that is not AES, which sends extractSurveyImage on to libzip.
int aesKeyBytes(zip_uint16_t method)
{
    switch (method) {
    case ZIP_EM_AES_128:
        return 16;
    case ZIP_EM_AES_192:
        return 24;
    case ZIP_EM_AES_256:
        return 32;
    }
    return 0;
}

// The entry's bytes as stored, still encrypted and compressed.
QByteArray storedBytes(zip_t *z, zip_uint64_t index, zip_uint64_t size)
{
    std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(z, index, ZIP_FL_ENCRYPTED));
    if (!in)
        throw ArchiveRejected(QStringLiteral("damaged archive (%1)")
                                  .arg(zipMessage(zip_error_code_zip(zip_get_error(z)))));
    QByteArray stored(qsizetype(size), Qt::Uninitialized);
    zip_uint64_t at = 0;
    while (at < size) {
        const zip_int64_t n = zip_fread(in.get(), stored.data() + at, size - at);
        // A read of 0 bytes before size is reached means the entry was cut short; without this
        // test the loop would not end.
        if (n <= 0)
            throw ArchiveRejected(QStringLiteral("damaged archive"));
        at += zip_uint64_t(n);
    }
    return stored;
}

// Unpacks in a single call into a buffer of exactly the stated size. With a stated 4096 bytes, a
// stream holding 5000 fills the buffer without reaching Z_STREAM_END, and one holding 3000 ends
// with total_out below 4096; both are refused.
QByteArray inflated(const QByteArray &packed, zip_uint64_t size)
{
    QByteArray image(qsizetype(size), Qt::Uninitialized);
    z_stream zs{};
    // Negative window bits mean a raw deflate stream, as zip entries hold it, without zlib header
    // or checksum.
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
        throw ArchiveRejected(QStringLiteral("damaged archive"));
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    zs.avail_in = uInt(packed.size());
    zs.next_out = reinterpret_cast<Bytef *>(image.data());
    zs.avail_out = uInt(image.size());
    const int rc = inflate(&zs, Z_FINISH);
    const bool whole = rc == Z_STREAM_END && zs.total_out == uLong(size);
    inflateEnd(&zs);
    if (!whole)
        throw ArchiveRejected(QStringLiteral("damaged archive"));
    return image;
}

// WinZip AES opened here (see WinZipAes.cpp for why) and inflated by zlib,
// with the checks libzip makes: password, authentication code, size, and the
// CRC where the entry keeps one.
QByteArray openAesEntry(zip_t *z, zip_uint64_t index, const zip_stat_t &st, int keyBytes,
                        const QString &password)
{
    if (!(st.valid & ZIP_STAT_COMP_SIZE) || !(st.valid & ZIP_STAT_SIZE))
        throw ArchiveRejected(QStringLiteral("damaged archive"));
    // The limit is 536870912 bytes; the extra 1024 leave room for the salt, check value and
    // authentication code that WinZip AES stores with the data.
    if (st.comp_size > MaxDatabaseBytes + 1024)
        throw ArchiveRejected(QStringLiteral("vanto.mdb is too large"));

    QByteArray packed =
        openWinZipAes(storedBytes(z, index, st.comp_size), password.toUtf8(), keyBytes);
    QByteArray image = st.comp_method == ZIP_CM_STORE ? packed : inflated(packed, st.size);
    if (qsizetype(st.size) != image.size())
        throw ArchiveRejected(QStringLiteral("damaged archive"));
    // AE-1 keeps the CRC of the data; AE-2 leaves it 0, to the
    // authentication code.
    if ((st.valid & ZIP_STAT_CRC) && st.crc != 0 &&
        crc32_z(0, reinterpret_cast<const Bytef *>(image.constData()), size_t(image.size())) !=
            st.crc)
        throw ArchiveRejected(QStringLiteral("damaged archive"));
    return image;
}

} // namespace

void packSurveyArchive(const QString &databasePath, const QString &archivePath,
                       const QString &password)
{
    if (!QFile::exists(databasePath))
        throw AdminError(QStringLiteral("There is no survey file %1.").arg(databasePath));
    // Written beside the target and renamed, so a failure never leaves half an
    // archive under the real name.
    const QString partial = archivePath + QStringLiteral(".part");
    QFile::remove(partial);
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z)
        throw AdminError(
            QStringLiteral("Could not make %1: %2").arg(archivePath, zipMessage(code)));
    // Throws each time, so code after a call to it does not run. The callers pass a QString made
    // from the zip_strerror text, so the message no longer depends on z when z is discarded.
    auto fail = [&](const QString &what) {
        const QString message = QStringLiteral("Could not pack %1: %2").arg(archivePath, what);
        zip_discard(z);
        QFile::remove(partial);
        throw AdminError(message);
    };
    zip_source_t *src = zip_source_file(z, QFile::encodeName(databasePath).constData(), 0, -1);
    if (!src)
        fail(QString::fromUtf8(zip_strerror(z)));
    const zip_int64_t index =
        zip_file_add(z, ArchiveDatabaseName.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
    // zip_file_add takes over src only when it succeeds; after a failure it still has to be freed
    // here.
    if (index < 0) {
        zip_source_free(src);
        fail(QString::fromUtf8(zip_strerror(z)));
    }
    const QByteArray secret = password.toUtf8();
    if (zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_DEFLATE, 6) < 0 ||
        zip_file_set_encryption(z, zip_uint64_t(index), ZIP_EM_AES_256, secret.constData()) < 0)
        fail(QString::fromUtf8(zip_strerror(z)));
    // libzip reads the survey file, compresses and encrypts it only now, so trouble reading it
    // shows up here. A failed close leaves z open, which fail then discards.
    if (zip_close(z) < 0)
        fail(QString::fromUtf8(zip_strerror(z)));
    // QFile::rename does not overwrite, so the old archive goes first, and only once the new one
    // is complete.
    QFile::remove(archivePath);
    if (!QFile::rename(partial, archivePath)) {
        QFile::remove(partial);
        throw AdminError(QStringLiteral("Could not write %1.").arg(archivePath));
    }
}

QByteArray extractSurveyImage(const QString &archivePath, const QString &password)
{
    int code = 0;
    // ZIP_CHECKCONS makes libzip compare the directory with the entries' own headers; what it
    // finds inconsistent is reported as no zip archive.
    std::unique_ptr<zip_t, ZipCloser> z(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!z) {
        if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)
            throw ArchiveRejected(QStringLiteral("not a zip archive"));
        if (code == ZIP_ER_NOENT || code == ZIP_ER_OPEN || code == ZIP_ER_READ)
            throw ArchiveRejected(QStringLiteral("could not be read"));
        throw ArchiveRejected(QStringLiteral("damaged archive (%1)").arg(zipMessage(code)));
    }
    const zip_int64_t entries = zip_get_num_entries(z.get(), 0);
    const zip_int64_t index =
        zip_name_locate(z.get(), ArchiveDatabaseName.toUtf8().constData(), ZIP_FL_NOCASE);
    // The name is looked up before the count is judged, so an archive holding only other files is
    // reported as lacking vanto.mdb.
    if (index < 0)
        throw ArchiveRejected(QStringLiteral("no vanto.mdb inside"));
    if (entries != 1)
        throw ArchiveRejected(QStringLiteral("more than one file inside"));
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z.get(), zip_uint64_t(index), 0, &st) < 0)
        throw ArchiveRejected(QStringLiteral("damaged archive"));
    if (!(st.valid & ZIP_STAT_ENCRYPTION_METHOD) || st.encryption_method == ZIP_EM_NONE)
        throw ArchiveRejected(QStringLiteral("not encrypted"));
    // Judged on the directory's word before any buffer is made; the loop below counts again, which
    // also covers entries that state no size.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > MaxDatabaseBytes)
        throw ArchiveRejected(QStringLiteral("vanto.mdb is too large"));
    // What the household's program sends (AES, deflated) is opened here; any
    // other method libzip knows is left to libzip.
    const int keyBytes = aesKeyBytes(st.encryption_method);
    if (keyBytes && (st.valid & ZIP_STAT_COMP_METHOD) &&
        (st.comp_method == ZIP_CM_DEFLATE || st.comp_method == ZIP_CM_STORE))
        return openAesEntry(z.get(), zip_uint64_t(index), st, keyBytes, password);

    const QByteArray secret = password.toUtf8();
    // Declared after z and so destroyed first: the entry is closed before its archive.
    std::unique_ptr<zip_file_t, ZipFileCloser> in(
        zip_fopen_index_encrypted(z.get(), zip_uint64_t(index), 0, secret.constData()));
    if (!in) {
        const int err = zip_error_code_zip(zip_get_error(z.get()));
        if (err == ZIP_ER_WRONGPASSWD || err == ZIP_ER_NOPASSWD)
            throw ArchiveRejected(QStringLiteral("wrong archive password"));
        if (err == ZIP_ER_ENCRNOTSUPP || err == ZIP_ER_COMPNOTSUPP)
            throw ArchiveRejected(QStringLiteral("unsupported encryption or compression"));
        throw ArchiveRejected(QStringLiteral("damaged archive (%1)").arg(zipMessage(err)));
    }
    QByteArray image;
    if (st.valid & ZIP_STAT_SIZE)
        image.reserve(qsizetype(st.size));
    char buffer[1 << 16];
    for (;;) {
        const zip_int64_t n = zip_fread(in.get(), buffer, sizeof buffer);
        if (n < 0) {
            const int err = zip_error_code_zip(zip_file_get_error(in.get()));
            if (err == ZIP_ER_WRONGPASSWD)
                throw ArchiveRejected(QStringLiteral("wrong archive password"));
            throw ArchiveRejected(QStringLiteral("damaged archive (%1)").arg(zipMessage(err)));
        }
        // Reading on to 0 instead of stopping at the stated size lets libzip check the CRC, which
        // it does at the end of the data.
        if (n == 0)
            break;
        if (zip_uint64_t(image.size()) + zip_uint64_t(n) > MaxDatabaseBytes)
            throw ArchiveRejected(QStringLiteral("vanto.mdb is too large"));
        // No more than the directory says: read-ahead counts on that size.
        if ((st.valid & ZIP_STAT_SIZE) && zip_uint64_t(image.size()) + zip_uint64_t(n) > st.size)
            throw ArchiveRejected(QStringLiteral("damaged archive"));
        image.append(buffer, qsizetype(n));
    }
    return image;
}

// Reads only the directory and needs no password. The sizes are capped at what unpacking would
// accept: an entry claiming 2 GiB unpacked is given as 536870912 bytes.
SurveyEntrySizes surveyEntrySizes(const QString &archivePath)
{
    int code = 0;
    std::unique_ptr<zip_t, ZipCloser> z(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
    if (!z)
        return {};
    const zip_int64_t index =
        zip_name_locate(z.get(), ArchiveDatabaseName.toUtf8().constData(), ZIP_FL_NOCASE);
    zip_stat_t st;
    zip_stat_init(&st);
    if (index < 0 || zip_stat_index(z.get(), zip_uint64_t(index), 0, &st) < 0 ||
        !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
        return {};
    return {qint64(std::min(st.comp_size, MaxDatabaseBytes + 1024)),
            qint64(std::min(st.size, MaxDatabaseBytes))};
}

void extractSurveyDatabase(const QString &archivePath, const QString &password,
                           const QString &targetPath)
{
    const QByteArray image = extractSurveyImage(archivePath, password);
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
    // leaves an existing target as it was.
    QSaveFile out(targetPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(image) != image.size() || !out.commit())
        throw AdminError(QStringLiteral("Could not write %1.").arg(targetPath));
}

} // namespace vanto::admin
