/*
 * Works out which password opens a household's archive and which household an archive's file name
 * stands for. ArchivePasswords holds either one shared password or a survey key; with a key, each
 * password is computed from the group id when asked for, and none is stored.
 */
#include "ArchivePasswords.h"

#include "admin/SurveyFile.h"

#include <QFile>
#include <QRegularExpression>
#include <nettle/hmac.h>

namespace vanto::admin {

namespace {

constexpr int MinimumKeyBytes = 16;

} // namespace

QString householdArchivePassword(const QByteArray &surveyKey, int groupId)
{
    // Nettle needs this order: set the key, feed the message, take the digest. Changing the
    // message, even by padding the number, would change the passwords.
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, size_t(surveyKey.size()),
                        reinterpret_cast<const uint8_t *>(surveyKey.constData()));
    const QByteArray message = QByteArray::number(groupId);
    hmac_sha256_update(&ctx, size_t(message.size()),
                       reinterpret_cast<const uint8_t *>(message.constData()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    hmac_sha256_digest(&ctx, sizeof digest, digest);

    // Crockford's alphabet leaves out i, l, o and u, which are misread.
    static const char alphabet[] = "0123456789abcdefghjkmnpqrstvwxyz";
    // Of the 32 digest bytes the first 15 are used. Each chunk packs five bytes into 40 bits,
    // first byte highest, and reads them back as eight 5-bit letters from the top; five bytes of
    // 0xff give "zzzzzzzz".
    QString out;
    for (int chunk = 0; chunk < 3; ++chunk) { // 3 x 40 bits
        quint64 bits = 0;
        for (int i = 0; i < 5; ++i)
            bits = bits << 8 | digest[chunk * 5 + i];
        for (int i = 7; i >= 0; --i) {
            // n counts letters from 0 to 23 over all chunks, so a hyphen goes before letters 4, 8,
            // 12, 16 and 20, and the result is 29 characters long.
            const int n = chunk * 8 + (7 - i);
            if (n > 0 && n % 4 == 0)
                out += QLatin1Char('-');
            out += QLatin1Char(alphabet[(bits >> (5 * i)) & 31]);
        }
    }
    return out;
}

ArchivePasswords ArchivePasswords::fromSurveyKey(QByteArray surveyKey)
{
    ArchivePasswords p;
    p.m_surveyKey = std::move(surveyKey);
    return p;
}

QString ArchivePasswords::passwordFor(int groupId) const
{
    return m_surveyKey.isEmpty() ? m_shared : householdArchivePassword(m_surveyKey, groupId);
}

QByteArray readSurveyKeyFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AdminError(QStringLiteral("Could not read the survey key file %1.").arg(path));
    QByteArray line = f.readLine(4096);
    // The loop also takes off the "\r\n" of a Windows text file. Spaces stay and are part of the
    // key.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.size() < MinimumKeyBytes)
        throw AdminError(QStringLiteral("The survey key in %1 is shorter than %2 characters.")
                             .arg(path)
                             .arg(MinimumKeyBytes));
    return line;
}

// "Grp_12_5.zip" gives 12, while "Grp_12_32.zip" gives 0 because the day may be 31 at most.
// Leading zeros are refused too.
int groupInArchiveName(const QString &fileName)
{
    static const QRegularExpression form(QStringLiteral(R"(^Grp_([1-9]\d{0,4})_([1-9]\d?)\.zip$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(fileName);
    if (!m.hasMatch() || m.captured(2).toInt() > 31)
        return 0;
    return m.captured(1).toInt();
}

} // namespace vanto::admin
