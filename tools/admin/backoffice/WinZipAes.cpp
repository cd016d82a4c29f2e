#include "WinZipAes.h"

#include "SurveyArchive.h"

#include <QScopeGuard>
#include <algorithm>
#include <cstring>
#include <nettle/hmac.h>
#include <nettle/memops.h>
#include <nettle/nettle-meta.h>
#include <nettle/pbkdf2.h>
#include <vector>

// Every primitive is nettle's. libzip would open these entries too, but it
// derives the key through OpenSSL 3, which takes twice as long and makes
// threads deriving keys at the same time wait for each other: the key
// derivation is most of the time an archive takes to open.

namespace vanto::admin {

namespace {

constexpr unsigned Rounds = 1000; // fixed by the WinZip AES format
constexpr int CheckBytes = 2;     // the password check after the two keys
constexpr int AuthBytes = 10;     // the truncated HMAC-SHA1 after the data
constexpr qsizetype AesBlock = 16;

const nettle_cipher *aesFor(int keyBytes)
{
    switch (keyBytes) {
    case 16:
        return &nettle_aes128;
    case 24:
        return &nettle_aes192;
    case 32:
        return &nettle_aes256;
    }
    return nullptr;
}

void wipe(void *p, size_t n)
{
    explicit_bzero(p, n);
}

} // namespace

QByteArray openWinZipAes(const QByteArray &stored, const QByteArray &password, int keyBytes)
{
    const nettle_cipher *aes = aesFor(keyBytes);
    if (!aes)
        throw ArchiveRejected(QStringLiteral("unsupported encryption or compression"));
    const qsizetype saltBytes = keyBytes / 2;
    const qsizetype dataBytes = stored.size() - saltBytes - CheckBytes - AuthBytes;
    if (dataBytes < 0)
        throw ArchiveRejected(QStringLiteral("damaged archive"));
    const auto *bytes = reinterpret_cast<const uint8_t *>(stored.constData());
    const uint8_t *data = bytes + saltBytes + CheckBytes;

    // The AES key, the authentication key and the password check, in a row.
    std::vector<uint8_t> keys(size_t(2 * keyBytes + CheckBytes));
    std::vector<uint8_t> cipher(aes->context_size);
    hmac_sha1_ctx mac;
    auto forget = qScopeGuard([&] {
        wipe(keys.data(), keys.size());
        wipe(cipher.data(), cipher.size());
        wipe(&mac, sizeof mac);
    });
    pbkdf2_hmac_sha1(size_t(password.size()), reinterpret_cast<const uint8_t *>(password.data()),
                     Rounds, size_t(saltBytes), bytes, keys.size(), keys.data());
    if (!memeql_sec(keys.data() + 2 * keyBytes, bytes + saltBytes, CheckBytes))
        throw ArchiveRejected(QStringLiteral("wrong archive password"));

    uint8_t digest[SHA1_DIGEST_SIZE];
    hmac_sha1_set_key(&mac, size_t(keyBytes), keys.data() + keyBytes);
    hmac_sha1_update(&mac, size_t(dataBytes), data);
    hmac_sha1_digest(&mac, sizeof digest, digest);
    if (!memeql_sec(digest, data + dataBytes, AuthBytes))
        throw ArchiveRejected(QStringLiteral("damaged archive"));

    // Counter mode with the block number little-endian in the first eight
    // bytes, starting at 1 (nettle's own counter mode counts big-endian): the
    // key stream is the counters encrypted.
    aes->set_encrypt_key(cipher.data(), keys.data());
    QByteArray plain(dataBytes, Qt::Uninitialized);
    auto *out = reinterpret_cast<uint8_t *>(plain.data());
    constexpr qsizetype Chunk = 4096; // a multiple of the block
    uint8_t stream[Chunk];
    quint64 counter = 0;
    for (qsizetype at = 0; at < dataBytes; at += Chunk) {
        const qsizetype n = std::min(Chunk, dataBytes - at);
        const qsizetype blocks = (n + AesBlock - 1) / AesBlock;
        std::memset(stream, 0, size_t(blocks * AesBlock));
        for (qsizetype b = 0; b < blocks; ++b) {
            ++counter;
            for (int i = 0; i < 8; ++i)
                stream[b * AesBlock + i] = uint8_t(counter >> (8 * i));
        }
        aes->encrypt(cipher.data(), size_t(blocks * AesBlock), stream, stream);
        memxor3(out + at, data + at, stream, size_t(n));
    }
    wipe(stream, sizeof stream);
    return plain;
}

} // namespace vanto::admin
