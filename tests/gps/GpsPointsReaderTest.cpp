#include "gps/GpsPointsReader.h"
#include "gps/GpsXml.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace vanto::gpsxml;

namespace {

QString pointText(const char *utc, double lat, double lon, double speed)
{
    return QStringLiteral("%1|%2|%3|%4").arg(QLatin1String(utc)).arg(lat).arg(lon).arg(speed);
}

// The points of trace 5 as a reading of the whole document takes them
// (the tree walk the import did before it read answers as they arrive).
QStringList wholeReading(const std::string &xml)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
    QStringList out;
    forEachElement(doc, "GPS:Trace", [&](const pugi::xml_node &trace) {
        const auto id = toInt32(leadingNumber(elementText(trace.child("GPS:Traceid"))));
        if (!id || *id != 5)
            return;
        for (pugi::xml_node r : trace.children("GPS:Record")) {
            std::string scratch;
            char utc[20] = "?";
            storedUtc(firstDescendantValue(r, "GPS:UTC", scratch), utc);
            out << pointText(utc, leadingNumber(firstDescendantValue(r, "GPS:Lat", scratch)),
                             leadingNumber(firstDescendantValue(r, "GPS:Lon", scratch)),
                             leadingNumber(firstDescendantValue(r, "GPS:Speed", scratch)));
        }
    });
    return out;
}

struct Read
{
    bool ok = false;
    QStringList points;
    QString error, problem;
};

// The answer fed in pieces of the given size (0: whole), in batches of 2.
Read streamed(const std::string &xml, size_t piece)
{
    Read r;
    PointsReader reader(
        5,
        [&r](const GpsPoint *p, size_t n) {
            for (size_t i = 0; i < n; ++i)
                r.points << pointText(p[i].utc, p[i].lat, p[i].lon, p[i].speed);
        },
        2);
    const size_t step = piece ? piece : xml.size();
    bool more = true;
    for (size_t at = 0; more && at < xml.size(); at += step)
        more = reader.feed(xml.data() + at, std::min(step, xml.size() - at));
    r.ok = reader.finish();
    r.error = reader.errorText();
    r.problem = reader.problem();
    return r;
}

std::string rec(const std::string &inside)
{
    return std::string("<GPS:Record>") + inside + "</GPS:Record>";
}

const std::string P1 = rec("<GPS:UTC>2002-11-13 16:00:00</GPS:UTC><GPS:Lat>1</GPS:Lat>"
                           "<GPS:Lon>2</GPS:Lon><GPS:Speed>3</GPS:Speed>");
const std::string P2 = rec("<GPS:UTC>2002-11-13 16:00:05</GPS:UTC><GPS:Lat>4</GPS:Lat>");

} // namespace

// Read as it arrives, in pieces of any size, an answer gives the points a
// reading of the whole document gives, in the same order.
TEST(GpsPointsReader, TakesThePointsOfTheWholeReadingInItsOrder)
{
    const std::string cases[] = {
        "<?xml version=\"1.0\"?>\n<A><GPS:Trace>\n  <GPS:Traceid>5</GPS:Traceid>\n  " + P1 +
            "\n  " + P2 + "\n</GPS:Trace></A>\n",
        // Other traces, an id after the records, a trace inside a record of
        // another, traces nested at any depth.
        "<A><GPS:Trace><GPS:Traceid>6</GPS:Traceid>" + P2 + "</GPS:Trace><GPS:Trace>" + P2 +
            "<GPS:Traceid>5.2</GPS:Traceid>" + P1 + "</GPS:Trace></A>",
        "<A><GPS:Trace><GPS:Traceid>5</GPS:Traceid>" +
            rec("<GPS:UTC>2002-11-13 16:00:10</GPS:UTC><GPS:Trace><GPS:Traceid>5</GPS:Traceid>" +
                P2 + "</GPS:Trace>") +
            P1 + "</GPS:Trace></A>",
        "<A><x><GPS:Trace>" + P2 + "<y><GPS:Trace><GPS:Traceid>5</GPS:Traceid>" + P1 +
            "</GPS:Trace></y>" + P1 + "<GPS:Traceid>5</GPS:Traceid></GPS:Trace></x></A>",
        // The first id child counts, all its text; none reads as 0.
        "<A><GPS:Trace><GPS:Traceid>5<i/>  <b>x</b></GPS:Traceid><GPS:Traceid>5</GPS:Traceid>" +
            P1 + "</GPS:Trace><GPS:Trace><GPS:Traceid><![CDATA[ 5 ]]></GPS:Traceid>" + P2 +
            "</GPS:Trace><GPS:Trace>" + P1 + "</GPS:Trace></A>",
        // Values: first match depth-first, empty ones passed over, a text
        // child ends its parent's search, white space is no text but a
        // character reference or CDATA is, comments end a text.
        "<A><GPS:Trace><GPS:Traceid>5</GPS:Traceid>" +
            rec("<a><GPS:UTC/></a> <GPS:UTC>2002-11-13 1:2:3</GPS:UTC><GPS:Lat>9</GPS:Lat>") +
            rec("<a>t<GPS:UTC>x</GPS:UTC></a><GPS:UTC>2002-11-13 <i>1</i>:2</GPS:UTC>"
                "<b>&#32;<GPS:Lat>7</GPS:Lat></b><GPS:Lat>&#x38;</GPS:Lat>") +
            rec("<GPS:UTC>2002-11-13 4:5:6</GPS:UTC><c><![CDATA[]]><GPS:Lon>1</GPS:Lon></c>"
                "<GPS:Lon>1<!-- -->2</GPS:Lon><GPS:Speed>\n\t<!-- c --> 3e1</GPS:Speed>") +
            rec("text <GPS:UTC>2002-11-13 4:5:6</GPS:UTC>") + "</GPS:Trace></A>",
    };
    for (const std::string &xml : cases) {
        QStringList expected = wholeReading(xml);
        const bool readable = !expected.join(u' ').contains(u'?');
        ASSERT_FALSE(expected.isEmpty()) << xml;
        for (size_t piece : {size_t(0), size_t(1), size_t(7), size_t(64)}) {
            const Read r = streamed(xml, piece);
            EXPECT_TRUE(r.ok) << xml << "\n" << r.error.toStdString();
            if (readable) {
                EXPECT_EQ(r.points, expected) << xml << "\npiece " << piece;
                EXPECT_TRUE(r.problem.isEmpty()) << r.problem.toStdString();
            } else {
                EXPECT_FALSE(r.problem.isEmpty()) << xml;
            }
        }
    }
}

// The bounds on outside input hold on the way in: an answer nested too
// deep, one declaring entities, a broken one are refused with the line
// where it broke, and nothing after that is wanted.
TEST(GpsPointsReader, RefusesAnswersTooDeepDeclaringEntitiesOrBroken)
{
    std::string deep = "<A>\n<GPS:Trace><GPS:Traceid>5</GPS:Traceid>" + P1;
    for (int i = 0; i < 300; ++i)
        deep += "<a>";
    const std::string entities = "<?xml version=\"1.0\"?>\n<!DOCTYPE A [\n<!ENTITY e \"&#38;e;\">"
                                 "\n]>\n<A>&e;</A>";
    struct Case
    {
        std::string xml;
        const char *reason;
        const char *line;
    } cases[] = {
        {deep, "Elements are nested more than 256 deep.", "Line 2"},
        {entities, "The answer declares entities.", "Line 3"},
        {"", "No document element found", "Line 1"},
        {"<A>\n<GPS:Trace>\n</A>", "Start-end tags mismatch", "Line 3"},
        {"<A>\n<GPS:Trace>", "Start-end tags mismatch", "Line 2"},
        {"<A/>\n<B/>", "Junk after document element", "Line 2"},
    };
    for (const Case &c : cases) {
        for (size_t piece : {size_t(0), size_t(5)}) {
            const Read r = streamed(c.xml + std::string(1000, ' '), piece);
            EXPECT_FALSE(r.ok) << c.xml;
            EXPECT_EQ(r.error.section(u'\r', 0, 0), QString::fromLatin1(c.reason)) << c.xml;
            EXPECT_EQ(r.error.section(u'\r', 1, 1), QString::fromLatin1(c.line)) << c.xml;
            EXPECT_TRUE(r.points.isEmpty() || piece) << c.xml;
        }
    }
    PointsReader reader(5, [](const GpsPoint *, size_t) {});
    EXPECT_FALSE(reader.feed(deep.data(), deep.size()));
    EXPECT_FALSE(reader.feed("</a>", 4)) << "nothing more is wanted";
}
