/*
 * Measures a SQLite file's catalogue from its raw bytes, walking the table b-tree that starts at
 * page 1 and adding up the records in its leaves. Pages does the bounded reading, schemaSizeOf the
 * walk, and schemaSizeRefusal turns the result into the message to show. The walk ends once a
 * bound is passed, so the counts of an oversized catalogue reach only as far as it got.
 */
#include "SchemaSize.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace vanto::admin {

namespace {

constexpr qsizetype HeaderBytes = 100;
constexpr unsigned char InteriorTable = 0x05;
constexpr unsigned char LeafTable = 0x0d;

class Pages
{
public:
    explicit Pages(QByteArrayView file) : m_file(file)
    {
        if (file.size() < HeaderBytes || !file.startsWith(QByteArrayView("SQLite format 3\0", 16)))
            return;
        // The page size is big-endian in two bytes; 65536 does not fit them, so the format writes
        // it as 1. A size below 512 or not a power of two becomes 0, which makes valid() false.
        const quint32 size = byte(16) << 8 | byte(17);
        m_pageSize = size == 1 ? 65536 : size;
        if (m_pageSize < 512 || (m_pageSize & (m_pageSize - 1)) != 0)
            m_pageSize = 0;
    }
    bool valid() const { return m_pageSize != 0; }
    qint64 count() const { return valid() ? m_file.size() / m_pageSize : 0; }
    // The offset of page n's first byte; -1 when outside the file.
    qint64 start(quint32 n) const
    {
        return n >= 1 && n <= count() ? qint64(n - 1) * m_pageSize : -1;
    }
    // Reads 0 outside the file, so u16, u32 and varint can follow offsets from a damaged file
    // without bounds checks of their own.
    quint32 byte(qint64 at) const
    {
        return at >= 0 && at < m_file.size() ? quint32(quint8(m_file[at])) : 0;
    }
    quint32 u16(qint64 at) const { return byte(at) << 8 | byte(at + 1); }
    quint32 u32(qint64 at) const { return u16(at) << 16 | u16(at + 2); }
    // A varint of up to 9 bytes; `at` moves past it.
    quint64 varint(qint64 &at) const
    {
        // Seven bits per byte, the top bit meaning that more follow: 0x81 0x00 gives 1, then 1 <<
        // 7 = 128. A ninth byte gives all its eight bits.
        quint64 v = 0;
        for (int i = 0; i < 8; ++i) {
            const quint32 b = byte(at++);
            v = (v << 7) | (b & 0x7f);
            if ((b & 0x80) == 0)
                return v;
        }
        return (v << 8) | byte(at++);
    }
    qint64 pageSize() const { return m_pageSize; }

private:
    QByteArrayView m_file;
    qint64 m_pageSize = 0;
};

bool over(const SchemaSize &s)
{
    return s.objects > HouseholdSchemaObjects || s.bytes > HouseholdSchemaBytes;
}

} // namespace

SchemaSize schemaSizeOf(QByteArrayView file)
{
    SchemaSize size;
    const Pages pages(file);
    if (!pages.valid()) {
        size.notDatabase = true;
        return size;
    }
    // An explicit stack: the depth of the tree is the file's to choose.
    std::vector<quint32> stack{1};
    QSet<quint32> seen;
    while (!stack.empty() && !over(size)) {
        const quint32 n = stack.back();
        stack.pop_back();
        const qint64 page = pages.start(n);
        if (page < 0 || seen.contains(n)) {
            size.damaged = true; // outside the file, or a loop
            return size;
        }
        seen.insert(n);
        // Only the b-tree header is shifted on page 1; cell offsets still count from the start of
        // the page.
        const qint64 header = n == 1 ? page + HeaderBytes : page;
        const quint32 type = pages.byte(header);
        const quint32 cells = pages.u16(header + 3);
        const bool interior = type == InteriorTable;
        // Each cell has a two-byte pointer, so a page of 4096 bytes cannot hold more than 2048
        // cells.
        if ((!interior && type != LeafTable) || cells > pages.pageSize() / 2) {
            size.damaged = true;
            return size;
        }
        const qint64 pointers = header + (interior ? 12 : 8);
        if (interior)
            stack.push_back(pages.u32(header + 8));
        for (quint32 i = 0; i < cells && !over(size); ++i) {
            qint64 cell = page + pages.u16(pointers + 2 * i);
            if (interior) {
                stack.push_back(pages.u32(cell));
            } else {
                const quint64 payload = pages.varint(cell);
                ++size.objects;
                // The cap of 2^40 keeps the sum from overflowing and is still far above
                // HouseholdSchemaBytes, so one such record ends the walk.
                size.bytes += qint64(std::min<quint64>(payload, quint64(1) << 40));
            }
        }
    }
    return size;
}

QString schemaSizeRefusal(const SchemaSize &size)
{
    if (size.notDatabase)
        return QStringLiteral("not a survey database");
    if (size.damaged)
        return QStringLiteral("damaged survey database (its catalogue)");
    if (size.objects > HouseholdSchemaObjects)
        return QStringLiteral("a schema of more than %1 tables, indexes, views and triggers")
            .arg(HouseholdSchemaObjects);
    if (size.bytes > HouseholdSchemaBytes)
        return QStringLiteral("a schema of more than %1 KB").arg(HouseholdSchemaBytes >> 10);
    return {};
}

} // namespace vanto::admin
