#pragma once

#include <QByteArray>
#include <QString>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <string>

// Reading the GPS data server's XML answers: element names are matched as
// written (with their "GPS:" prefix), values follow the server's text rules.
namespace vanto::gpsxml {

// The text of the first element named name, depth-first in document order
// starting at node itself; a text child reached first ends the search of
// its parent with nothing. "" when none.
std::string firstDescendantText(const pugi::xml_node &node, const char *name);

// The same, without a copy when the element holds one text node: the result
// points into the document or into scratch.
const char *firstDescendantValue(const pugi::xml_node &node, const char *name,
                                 std::string &scratch);

// All text inside an element, in document order.
std::string elementText(const pugi::xml_node &node);

// The decimal number at the start of text ("." separates the fraction;
// what follows is ignored); 0 when the text does not start with one.
double leadingNumber(const char *text);
inline double leadingNumber(const std::string &text)
{
    return leadingNumber(text.c_str());
}

// Rounded to the nearest whole number (halves to even); nothing when the
// value does not fit in 32 bits.
std::optional<qint32> toInt32(double value);

// A UTC text of the server read as date plus time of day, in the stored
// form "yyyy-MM-dd hh:mm:ss" (19 characters written to out). Accepts
// "y-m-d h:m:s", "y-m-dTh:m:s[Z]" and "m/d/y h:m:s"; false when unreadable.
bool storedUtc(const char *text, char out[20]);

// The box text for a parse error: reason, line and that line's text, each
// after a carriage return.
QString parseErrorText(const pugi::xml_parse_result &result, const QByteArray &source);

// The server's answers nest five elements deep; an answer nested deeper
// than this is refused as unreadable before anything is read from it.
constexpr int MaxAnswerDepth = 256;

// The first element nested more than maxDepth elements below root, in
// document order; null when there is none.
pugi::xml_node tooDeepElement(const pugi::xml_node &root, int maxDepth);

// The box text for an answer nested too deep, in the form of a parse error.
QString tooDeepText(const pugi::xml_node &element, const QByteArray &source);

// Calls f for every element named name in document order, at any depth.
template <typename F> void forEachElement(const pugi::xml_node &root, const char *name, F f)
{
    pugi::xml_node n = root.first_child();
    while (n) {
        if (n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0)
            f(n);
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && n != root && !n.next_sibling())
            n = n.parent();
        if (!n || n == root)
            break;
        n = n.next_sibling();
    }
}

} // namespace vanto::gpsxml
