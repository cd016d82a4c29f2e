#include "GpsXml.h"

#include "GpsText.h"

#include <QDate>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vanto::gpsxml {

namespace {

bool isText(const pugi::xml_node &n)
{
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// The element's text without a copy when it is one text node.
const char *textOf(const pugi::xml_node &node, std::string &scratch)
{
    const pugi::xml_node c = node.first_child();
    if (!c)
        return "";
    if (isText(c) && !c.next_sibling())
        return c.value();
    scratch = elementText(node);
    return scratch.c_str();
}

// The element child to look at from c on, skipping comments and the like;
// null when a text node comes first (it ends its parent's search) or none is
// left.
pugi::xml_node nextCandidate(pugi::xml_node c)
{
    while (c && !isText(c) && c.type() != pugi::node_element)
        c = c.next_sibling();
    return c && !isText(c) ? c : pugi::xml_node();
}

// nullptr: nothing found in this element. A walk over parent and sibling
// links rather than a recursion: a hostile answer may nest elements as deep
// as its size allows, and the stack must not follow it.
const char *search(const pugi::xml_node &root, const char *name, std::string &scratch)
{
    pugi::xml_node n = root;
    for (;;) {
        if (std::strcmp(n.name(), name) == 0) {
            if (const char *r = textOf(n, scratch); *r)
                return r;
        } else if (const pugi::xml_node c = nextCandidate(n.first_child())) {
            n = c;
            continue;
        }
        // n is done: go on with its next sibling, or finish its parent.
        for (;;) {
            if (n == root)
                return nullptr;
            if (const pugi::xml_node s = nextCandidate(n.next_sibling())) {
                n = s;
                break;
            }
            n = n.parent();
        }
    }
}

const char *readInt(const char *p, int &value, int maxDigits)
{
    int digits = 0;
    value = 0;
    while (*p >= '0' && *p <= '9' && digits < maxDigits) {
        value = value * 10 + (*p - '0');
        ++p;
        ++digits;
    }
    return digits ? p : nullptr;
}

} // namespace

std::string elementText(const pugi::xml_node &node)
{
    if (isText(node))
        return node.value();
    // Document order without recursion, for the same reason as search().
    std::string out;
    pugi::xml_node n = node.first_child();
    while (n) {
        if (isText(n))
            out += n.value();
        else if (n.type() == pugi::node_element && n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != node && !n.next_sibling())
            n = n.parent();
        if (n == node)
            break;
        n = n.next_sibling();
    }
    return out;
}

std::string firstDescendantText(const pugi::xml_node &node, const char *name)
{
    std::string scratch;
    const char *r = search(node, name, scratch);
    return r ? std::string(r) : std::string();
}

const char *firstDescendantValue(const pugi::xml_node &node, const char *name, std::string &scratch)
{
    const char *r = search(node, name, scratch);
    return r ? r : "";
}

double leadingNumber(const char *text)
{
    const char *p = text;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    const char *start = p;
    if (*p == '+' || *p == '-')
        ++p;
    const char *digits = p;
    while (*p >= '0' && *p <= '9')
        ++p;
    bool any = p != digits;
    if (*p == '.') {
        const char *frac = ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
        any = any || p != frac;
    }
    if (!any)
        return 0;
    if (*p == 'e' || *p == 'E') {
        const char *e = p + 1;
        if (*e == '+' || *e == '-')
            ++e;
        if (*e >= '0' && *e <= '9') {
            p = e;
            while (*p >= '0' && *p <= '9')
                ++p;
        }
    }
    // strtod on a copy of exactly the matched characters: it cannot read
    // further (hex, "inf") and "." is the separator in the C locale.
    char buf[64];
    const size_t len = size_t(p - start);
    if (len < sizeof buf) {
        std::memcpy(buf, start, len);
        buf[len] = 0;
        return std::strtod(buf, nullptr);
    }
    return std::strtod(std::string(start, len).c_str(), nullptr);
}

std::optional<qint32> toInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::nearbyint(value); // the default mode rounds halves to even
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return qint32(r);
}

bool storedUtc(const char *text, char out[20])
{
    const char *p = text;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    int a = 0, b = 0, c = 0;
    const char *q = readInt(p, a, 4);
    if (!q)
        return false;
    const bool yearFirst = q - p == 4;
    const char sep = *q;
    if (sep != '-' && sep != '/')
        return false;
    q = readInt(q + 1, b, 2);
    if (!q || *q != sep)
        return false;
    q = readInt(q + 1, c, 4);
    if (!q)
        return false;
    int y = a, m = b, d = c;
    if (!yearFirst) {
        m = a;
        d = b;
        y = c;
    }
    int hh = 0, mm = 0, ss = 0;
    if (*q == ' ' || *q == 'T') {
        while (*q == ' ' || *q == 'T')
            ++q;
        if (*q) {
            q = readInt(q, hh, 2);
            if (!q || *q != ':')
                return false;
            q = readInt(q + 1, mm, 2);
            if (!q)
                return false;
            if (*q == ':') {
                q = readInt(q + 1, ss, 2);
                if (!q)
                    return false;
            }
        }
    }
    if (!QDate::isValid(y, m, d) || hh > 23 || mm > 59 || ss > 59)
        return false;
    auto put = [&out](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            out[at + i] = char('0' + value % 10);
    };
    put(0, y, 4);
    out[4] = '-';
    put(5, m, 2);
    out[7] = '-';
    put(8, d, 2);
    out[10] = ' ';
    put(11, hh, 2);
    out[13] = ':';
    put(14, mm, 2);
    out[16] = ':';
    put(17, ss, 2);
    out[19] = 0;
    return true;
}

namespace {

// Reason, line and that line's text (cut at 200 characters), each after a
// carriage return.
QString errorAt(const QString &reason, ptrdiff_t at, const QByteArray &source)
{
    const qsizetype offset = qBound(qsizetype(0), qsizetype(at), source.size());
    const int line = int(source.left(offset).count('\n')) + 1;
    const qsizetype begin = source.lastIndexOf('\n', offset - 1) + 1;
    qsizetype end = source.indexOf('\n', offset);
    if (end < 0)
        end = source.size();
    QByteArray text = source.mid(begin, qMin<qsizetype>(end - begin, 200));
    if (text.endsWith('\r'))
        text.chop(1);
    return reason + QLatin1Char('\r') + GpsText::tr("Line %1").arg(line) + QLatin1Char('\r') +
           QString::fromUtf8(text);
}

} // namespace

QString parseErrorText(const pugi::xml_parse_result &result, const QByteArray &source)
{
    return errorAt(QString::fromUtf8(result.description()), result.offset, source);
}

pugi::xml_node tooDeepElement(const pugi::xml_node &root, int maxDepth)
{
    int depth = 0;
    pugi::xml_node n = root.first_child();
    while (n) {
        if (n.type() == pugi::node_element) {
            if (depth + 1 > maxDepth)
                return n;
            if (n.first_child()) {
                n = n.first_child();
                ++depth;
                continue;
            }
        }
        while (n != root && !n.next_sibling()) {
            n = n.parent();
            --depth;
        }
        if (n == root)
            break;
        n = n.next_sibling();
    }
    return {};
}

QString tooDeepText(const pugi::xml_node &element, const QByteArray &source)
{
    const ptrdiff_t at = element.offset_debug();
    return errorAt(GpsText::tr("Elements are nested more than %1 deep.").arg(MaxAnswerDepth),
                   at < 0 ? 0 : at, source);
}

} // namespace vanto::gpsxml
