/*
 * Pins the helpers that turn a GPS answer into values: finding and joining element text, bounding
 * the nesting depth, reading numbers and times, and wording parse errors. Each test gives literal
 * input and compares the exact result. The tables stream their input into the failure message, so
 * a failing row names itself. The tests share no state, and nodes are used only while the document
 * that owns them is in scope.
 */
#include "gps/GpsXml.h"

#include <gtest/gtest.h>

using namespace vanto::gpsxml;

namespace {

// Returns a std::string, so the text outlives the local document. A parse failure is recorded
// without leaving the helper, and the caller's comparison still runs.
std::string firstOf(const char *xml, const char *name)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml)) << xml;
    return firstDescendantText(doc.document_element(), name);
}

} // namespace

// An empty result covers both "no such element" and "search ended by text", so a caller cannot
// tell these two apart.
TEST(GpsXml, FirstDescendantIsFoundDepthFirstInDocumentOrder)
{
    struct Case
    {
        const char *xml;
        const char *expected;
    } cases[] = {
        {"<GPS:EDCU>12</GPS:EDCU>", "12"}, // the element itself
        {"<T><GPS:EDCU>12</GPS:EDCU><GPS:EDCU>7</GPS:EDCU></T>", "12"},
        {"<T><a><b><GPS:EDCU>3</GPS:EDCU></b></a><GPS:EDCU>4</GPS:EDCU></T>", "3"},
        // An empty match does not end the search: the next one is taken.
        {"<T><a><GPS:EDCU/></a><GPS:EDCU>5</GPS:EDCU></T>", "5"},
        // A text child reached first ends the search of its parent.
        {"<T>text<GPS:EDCU>6</GPS:EDCU></T>", ""},
        {"<T><a>x<GPS:EDCU>6</GPS:EDCU></a><GPS:EDCU>8</GPS:EDCU></T>", "8"},
        {"<T><GPS:Other>1</GPS:Other></T>", ""},
        {"<T><GPS:EDCU><i>1</i>2</GPS:EDCU></T>", "12"},              // all text inside
        {"<T><!-- c --><a><?p?><GPS:EDCU>9</GPS:EDCU></a></T>", "9"}, // comments are passed
        {"<T><a><b/></a><c><GPS:EDCU>2</GPS:EDCU></c></T>", "2"},
        {"<T><a><b>x</b><GPS:EDCU>1</GPS:EDCU></a></T>", "1"}, // text ends only its parent
    };
    for (const Case &c : cases)
        EXPECT_EQ(firstOf(c.xml, "GPS:EDCU"), c.expected) << c.xml;
}

// The readers walk the tree without recursion: an answer may nest as deep
// as its size allows, and the stack must not follow it.
TEST(GpsXml, ReadersAndTheDepthCheckWalkAnyDepth)
{
    const int levels = 200000;
    std::string xml = "<T>";
    for (int i = 0; i < levels; ++i)
        xml += "<a>";
    xml += "<GPS:EDCU>1<i>2</i></GPS:EDCU>";
    for (int i = 0; i < levels; ++i)
        xml += "</a>";
    // GPS:Lat sits beside the deep chain, directly under T, so reaching it means climbing back out
    // of all 200000 levels.
    xml += "<GPS:Lat>3</GPS:Lat></T>";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    EXPECT_EQ(firstDescendantText(doc.document_element(), "GPS:EDCU"), "12");
    EXPECT_EQ(firstDescendantText(doc.document_element(), "GPS:Lat"), "3");
    EXPECT_EQ(elementText(doc.document_element()), "123");

    const pugi::xml_node deep = tooDeepElement(doc, MaxAnswerDepth);
    ASSERT_TRUE(deep);
    EXPECT_STREQ(deep.name(), "a");
    int depth = 0;
    // Counts upward and stops at the document node, so T itself is depth 1.
    for (pugi::xml_node n = deep; n != doc; n = n.parent())
        ++depth;
    EXPECT_EQ(depth, MaxAnswerDepth + 1) << "the first element past the limit";

    // With A as level 1, E is level 5: a limit of 5 admits it and gives a null node, a limit of 4
    // returns E.
    pugi::xml_document shallow;
    ASSERT_TRUE(shallow.load_string("<A><B><C><D><E>1</E></D></C></B><B/></A>"));
    EXPECT_FALSE(tooDeepElement(shallow, 5));
    EXPECT_STREQ(tooDeepElement(shallow, 4).name(), "E");
}

// The longest numeric prefix counts, after leading blanks, and no prefix gives 0. In "1e" the
// exponent has no digits and is dropped, "0x1A" stops at the x, and "1,5" stops at the comma.
TEST(GpsXml, NumbersAreReadFromTheStartOfTheText)
{
    struct Case
    {
        const char *text;
        double expected;
    } cases[] = {
        {"12", 12},      {"12abc", 12}, {"", 0},    {"abc", 0},    {" 7", 7}, {"-121.75", -121.75},
        {"38.5N", 38.5}, {".5", 0.5},   {"3.", 3},  {"1e3", 1000}, {"1e", 1}, {"+4", 4},
        {"-", 0},        {"0x1A", 0},   {"inf", 0}, {"1,5", 1},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << c.text;
}

TEST(GpsXml, WholeNumbersRoundToEvenAndMustFit)
{
    EXPECT_EQ(toInt32(12.4), 12);
    EXPECT_EQ(toInt32(2.5), 2);
    EXPECT_EQ(toInt32(3.5), 4);
    // Written as a difference because 2147483648 does not fit an int literal.
    EXPECT_EQ(toInt32(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(toInt32(2147483647.0), 2147483647);
    // One past the largest int gives no value; it neither wraps nor saturates.
    EXPECT_FALSE(toInt32(2147483648.0));
    EXPECT_FALSE(toInt32(1e300));
}

TEST(GpsXml, ServerTimesReadAsDateAndTimeOfDay)
{
    struct Case
    {
        const char *text;
        const char *expected; // nullptr: unreadable
    } cases[] = {
        {"2002-11-13 16:05:09", "2002-11-13 16:05:09"},
        {"2002-11-13T16:05:09Z", "2002-11-13 16:05:09"},
        {"2002-1-3 6:05:09", "2002-01-03 06:05:09"},
        {"11/13/2002 16:05:09", "2002-11-13 16:05:09"},
        {"2002-11-13 16:05", "2002-11-13 16:05:00"},
        {"2002-11-13", "2002-11-13 00:00:00"},
        {"2002-02-30 10:00:00", nullptr},
        {"2002-11-13 24:00:00", nullptr},
        {"", nullptr},
        {"yesterday", nullptr},
    };
    for (const Case &c : cases) {
        // Nineteen characters, as in "2002-11-13 16:05:09", plus the terminator.
        char out[20] = {};
        const bool ok = storedUtc(c.text, out);
        EXPECT_EQ(ok, c.expected != nullptr) << c.text;
        if (c.expected && ok) {
            EXPECT_STREQ(out, c.expected) << c.text;
        }
    }
}

TEST(GpsXml, ParseErrorNamesReasonLineAndItsText)
{
    const QByteArray xml("<a>\n<b>\n</c>\n</a>");
    pugi::xml_document doc;
    const auto r = doc.load_buffer(xml.constData(), size_t(xml.size()));
    ASSERT_FALSE(r);
    // The parse result holds only a byte offset, so the source goes along to supply the line
    // number and its text. load_buffer leaves that source unchanged. The three parts are separated
    // by carriage returns.
    const QString text = parseErrorText(r, xml);
    EXPECT_EQ(text.section(QLatin1Char('\r'), 0, 0), QString::fromUtf8(r.description()));
    EXPECT_EQ(text.section(QLatin1Char('\r'), 1, 1), QStringLiteral("Line 3"));
    EXPECT_EQ(text.section(QLatin1Char('\r'), 2, 2), QStringLiteral("</c>"));
}
