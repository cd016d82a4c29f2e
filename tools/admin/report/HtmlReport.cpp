/*
 * Turns a finished SurveyReport into HTML text and saves it as files. write() drives the rest: it
 * makes the folder, then saves the index from overviewPage() and one page per household from
 * householdPage(), which strings together legend() and, per member, memberSection() with its
 * weekPicture(). Both page builders collect a body and hand it to page() for the common head and
 * styles. Stages, gaps and who is behind are decided beforehand in the report, so the code here
 * formats values, scales minutes to pixels and picks colours.
 */
#include "HtmlReport.h"

#include "admin/SurveyFile.h"
#include "util/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <algorithm>

namespace vanto::admin {

namespace {

// The week picture, in pixels: a column of day labels, then the day from
// midnight to midnight at half a pixel a minute; per day a planned row above
// a final one.
constexpr int LabelWidth = 120;
constexpr double PixelsPerMinute = 0.5;
constexpr int DayWidth = int(1440 * PixelsPerMinute);
constexpr int AxisHeight = 16;
constexpr int RowHeight = 12;
constexpr int RowSpacing = 2;
constexpr int DaySpacing = 12;
// 12 + 2 + 12 for the two rows and 12 down to the next day, 38 in all. weekPicture() draws its
// overlap bars inside that last 12, so DaySpacing must stay larger than their height of 4.
constexpr int DayHeight = 2 * RowHeight + RowSpacing + DaySpacing;
// The 8 pixels on the right leave room for half of the "24" hour label, which is centred on the
// end of the day at x = 840.
constexpr int PictureWidth = LabelWidth + DayWidth + 8;

// The bar chart of days finalized.
constexpr int ChartWidth = 420;
constexpr int ChartHeight = 180;
// SVG counts y downwards: bars grow up from this line, and the 30 pixels below it hold the day
// labels.
constexpr int ChartBase = 150;
constexpr int BarWidth = 40;

// QString::number writes a point as the decimal sign whatever the locale, as SVG attributes need;
// a comma there would break the picture.
QString px(double v)
{
    return QString::number(v, 'f', 1);
}

// Also replaces double quotes, so the result fits inside a double-quoted attribute such as
// aria-label as well as between tags.
QString esc(const QString &s)
{
    return s.toHtmlEscaped();
}

// Minutes since midnight as hh:mm, digit by digit: 605 gives 1, 0, 0 and 5, so 10:05. The last
// digit can be taken from the whole number because 60 is a multiple of 10. 1440 gives 24:00, which
// an event or axis label at the end of the day needs. The value must not be negative, or the
// characters are no longer digits.
QString clock(int minutes)
{
    const QChar text[] = {QLatin1Char(char('0' + minutes / 600)),
                          QLatin1Char(char('0' + minutes / 60 % 10)), QLatin1Char(':'),
                          QLatin1Char(char('0' + minutes % 60 / 10)),
                          QLatin1Char(char('0' + minutes % 10))};
    return QString(text, 5);
}

// Colours by catalogue category (the shipped ten), others from the same
// wheel; 0 (unknown) grey.
QString categoryClass(int category)
{
    // Must match the number of .c1 to .c10 rules in Style; a larger value would name classes with
    // no colour.
    constexpr int Colours = 10;
    if (category <= 0)
        return QStringLiteral("c0");
    // Shifted to count from 0 for the remainder and back again: category 10 stays c10, while 11
    // starts over at c1.
    return QStringLiteral("c%1").arg((category - 1) % Colours + 1);
}

// The class names here are repeated as plain text in the elements built below, so a rename has to
// be made in both places. A trip carries two classes at once: its category class gives the fill
// and .trip adds the outline.
const char *const Style =
    "body{font-family:'Liberation Sans',Arial,sans-serif;margin:16px 24px;color:#222}"
    "h1{font-size:22px}h2{font-size:17px;margin-top:28px}"
    "table{border-collapse:collapse;margin:8px 0}"
    "td,th{border:1px solid #bbb;padding:3px 8px;text-align:left}"
    "th{background:#eee}td.n{text-align:right}"
    ".behind{color:#b00;font-weight:bold}"
    "svg text{font-size:11px;fill:#333}"
    "svg .axis{stroke:#ddd}svg .bg{fill:#f4f4f4}svg .done{fill:#fff;stroke:#999}"
    "svg .bar{fill:#3b6fb6}"
    "svg .trip{stroke:#000;stroke-width:1.5}"
    "svg .gap{fill:none;stroke:#c00;stroke-width:1.5;stroke-dasharray:3 2}"
    "svg .ovl{fill:#c00}"
    ".c0{fill:#bbb}.c1{fill:#a6761d}.c2{fill:#1f78b4}.c3{fill:#e7298a}.c4{fill:#ff7f00}"
    ".c5{fill:#6a3d9a}.c6{fill:#33a02c}.c7{fill:#a6cee3}.c8{fill:#fb9a99}.c9{fill:#555}"
    ".c10{fill:#ccc}"
    ".key{display:inline-block;margin-right:14px}"
    ".key svg{vertical-align:middle;margin-right:4px}";

} // namespace

// The report is kept by reference, not copied: it must outlive this object. The names and the
// language are taken over and owned here.
HtmlReport::HtmlReport(const SurveyReport &report, QHash<int, QString> categoryNames,
                       QString language)
    : m_report(report), m_categoryNames(std::move(categoryNames)), m_language(std::move(language))
{
}

QString HtmlReport::stageName(HouseholdStage stage)
{
    switch (stage) {
    case HouseholdStage::Interview:
        return tr("Interview not finished");
    case HouseholdStage::Planning:
        return tr("Planning");
    case HouseholdStage::Finalizing:
        return tr("Finalizing");
    // Complete leaves the switch and shares the final return, which also serves a value outside
    // the enum.
    case HouseholdStage::Complete:
        break;
    }
    return tr("Complete");
}

// Both the links on the index and the files saved by write() take their names from here, so they
// cannot drift apart. Household 12 gives household-12.html.
QString HtmlReport::householdFileName(int household)
{
    return QStringLiteral("household-%1.html").arg(household);
}

// The title is escaped here, but the body is inserted as it stands and must already be markup with
// its texts escaped. All four values go in with a single arg() call, which fills the places in one
// pass: a "%1" that happens to occur in the body is left alone. Chained calls would take it for a
// place to fill.
QString HtmlReport::page(const QString &title, const QString &body) const
{
    // Nothing of the page may be fetched from anywhere: the policy keeps
    // even a stray reference from reaching a network.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">"
                          "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src "
                          "'none'; style-src 'unsafe-inline'\">"
                          "<title>%2</title><style>%3</style></head>\n<body>\n%4</body></html>\n")
        .arg(m_language, esc(title), QLatin1String(Style), body);
}

QString HtmlReport::overviewPage() const
{
    const ReportOverview &o = m_report.overview;
    QString b;
    b += QStringLiteral("<h1>%1</h1>\n").arg(esc(tr("Survey progress")));
    b += QStringLiteral("<table id=\"stages\"><tr><th>%1</th><th>%2</th></tr>\n")
             .arg(esc(tr("Stage")), esc(tr("Households")));
    // The loop number serves as enum value, array index and data-stage attribute, so the stages
    // have to be numbered from 0 without holes.
    for (int s = 0; s < HouseholdStageCount; ++s)
        b += QStringLiteral("<tr><td>%1</td><td class=\"n\" data-stage=\"%2\">%3</td></tr>\n")
                 .arg(esc(stageName(HouseholdStage(s))))
                 .arg(s)
                 .arg(o.stages[size_t(s)]);
    b += QStringLiteral("<tr><th>%1</th><td class=\"n\" id=\"members\">%2</td></tr>\n")
             .arg(esc(tr("Members")))
             .arg(o.members);
    b += QStringLiteral("<tr><th>%1</th><td id=\"last-arrival\">%2</td></tr></table>\n")
             .arg(esc(tr("Last arrival")),
                  o.lastArrival.isEmpty() ? esc(tr("none yet")) : esc(o.lastArrival));

    // Days finalized per survey day.
    b += QStringLiteral("<h2>%1</h2>\n").arg(esc(tr("Days finalized per survey day")));
    // The tallest bar sets the scale. At least 1, so that a survey with no day finalized divides
    // by 1 and draws bars of height 0 instead of dividing by zero.
    const int most =
        std::max(1, *std::max_element(o.finalizedPerDay.begin(), o.finalizedPerDay.end()));
    b += QStringLiteral("<svg id=\"finalized-chart\" width=\"%1\" height=\"%2\" role=\"img\" "
                        "aria-label=\"%3\">\n")
             .arg(ChartWidth)
             .arg(ChartHeight)
             .arg(esc(tr("Days finalized per survey day")));
    b += QStringLiteral("<line class=\"axis\" x1=\"20\" y1=\"%1\" x2=\"%2\" y2=\"%1\"/>\n")
             .arg(ChartBase)
             .arg(ChartWidth - 10);
    for (int d = 0; d < 7; ++d) {
        const int count = o.finalizedPerDay[size_t(d)];
        // The largest count fills 130 pixels, which leaves 20 at the top for its number. With most
        // = 8, a count of 4 is 65 high and starts at y = 85, its number at y = 81.
        const double height = double(ChartBase - 20) * count / most;
        // Bars stand 54 pixels apart; the seventh starts at 354 and ends at 394, inside the axis
        // that ends at 410.
        const int x = 30 + d * (BarWidth + 14);
        // The chain fills the lowest-numbered place first, so the order of the calls must follow
        // the numbers, and %6 and %7 are each filled in several spots by one call. The translated
        // label goes last, so no later call can read a percent sign in it as a place.
        b += QStringLiteral("<rect class=\"bar\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                            "data-day=\"%5\" data-count=\"%6\"/>"
                            "<text x=\"%7\" y=\"%8\" text-anchor=\"middle\">%6</text>"
                            "<text x=\"%7\" y=\"%9\" text-anchor=\"middle\">%10</text>\n")
                 .arg(x)
                 .arg(px(ChartBase - height))
                 .arg(BarWidth)
                 .arg(px(height))
                 .arg(d + 1)
                 .arg(count)
                 .arg(x + BarWidth / 2)
                 .arg(px(ChartBase - height - 4))
                 .arg(ChartBase + 16)
                 .arg(esc(tr("Day %1").arg(d + 1)));
    }
    b += QStringLiteral("</svg>\n");

    // Who needs a call.
    b += QStringLiteral("<h2>%1</h2>\n").arg(esc(tr("Households falling behind")));
    // This paragraph and the table further down share the id "behind". The report sets its list
    // and the flag on each household together, so one of the two is written, not both.
    if (o.behind.isEmpty())
        b += QStringLiteral("<p id=\"behind\">%1</p>\n").arg(esc(tr("No household is behind.")));
    QString all;
    QString behind;
    const QString header =
        QStringLiteral("<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th><th>%5</th><th>%6</th>"
                       "<th>%7</th></tr>\n")
            .arg(esc(tr("Household")), esc(tr("Stage")), esc(tr("Week")), esc(tr("Members")),
                 esc(tr("Days past, not finalized")), esc(tr("Last arrival")),
                 esc(tr("Days since")));
    for (const ReportHousehold &h : m_report.households) {
        // A row is built once and used in up to two tables. An invalid week and a negative number
        // of days since the last arrival leave their cells empty, so that no made-up date or -1 is
        // shown.
        const QString line =
            QStringLiteral("<tr%1><td><a href=\"%2\">%3</a></td><td>%4</td><td>%5</td>"
                           "<td class=\"n\">%6</td><td class=\"n\">%7</td><td>%8</td>"
                           "<td class=\"n\">%9</td></tr>\n")
                .arg(h.behind ? QStringLiteral(" class=\"behind\"") : QString(),
                     householdFileName(h.household), QString::number(h.household),
                     esc(stageName(h.stage)),
                     h.week.isValid() ? h.week.toString(Qt::ISODate) : QString(),
                     QString::number(h.members.size()), QString::number(h.daysPastOpen),
                     h.lastArrival.isEmpty() ? esc(tr("none yet")) : esc(h.lastArrival),
                     h.daysSinceArrival < 0 ? QString() : QString::number(h.daysSinceArrival));
        all += line;
        if (h.behind)
            behind += line;
    }
    if (!behind.isEmpty())
        b += QStringLiteral("<table id=\"behind\">") + header + behind +
             QStringLiteral("</table>\n");
    b += QStringLiteral("<h2>%1</h2>\n<table id=\"households\">").arg(esc(tr("Households"))) +
         header + all + QStringLiteral("</table>\n");
    return page(tr("Survey progress"), b);
}

QString HtmlReport::legend() const
{
    // A hash gives its keys in no fixed order; sorting keeps the legend the same from run to run.
    QList<int> ids = m_categoryNames.keys();
    std::sort(ids.begin(), ids.end());
    QString l = QStringLiteral("<p class=\"legend\">");
    // The shape is markup and goes in unchanged, while the text is escaped here, so callers pass
    // it plain.
    auto key = [](const QString &shape, const QString &text) {
        return QStringLiteral("<span class=\"key\"><svg width=\"18\" height=\"12\">%1</svg>%2"
                              "</span>")
            .arg(shape, esc(text));
    };
    for (int id : ids)
        l += key(QStringLiteral("<rect class=\"%1\" width=\"18\" height=\"12\"/>")
                     .arg(categoryClass(id)),
                 m_categoryNames.value(id));
    l += key(QStringLiteral("<rect class=\"c0 trip\" x=\"1\" y=\"1\" width=\"16\" height=\"10\"/>"),
             tr("Trip"));
    l += key(QStringLiteral("<rect class=\"gap\" x=\"1\" y=\"1\" width=\"16\" height=\"10\"/>"),
             tr("Gap of more than 10 minutes"));
    // At the lower edge of the sample, as the picture puts overlaps below the final row.
    l += key(QStringLiteral("<rect class=\"ovl\" y=\"8\" width=\"18\" height=\"4\"/>"),
             tr("Overlap"));
    l += QStringLiteral("</p>\n<p>%1</p>\n")
             .arg(esc(tr("Each day shows the plan (upper row) against the final diary (lower "
                         "row).")));
    return l;
}

QString HtmlReport::weekPicture(const ReportMember &m) const
{
    const int person = m.audit.person;
    // Used for the weekday and month in the labels; a language other than "es" gets English dates.
    // The words come from tr().
    const QLocale locale(m_language == QLatin1String("es") ? QLocale::Spanish : QLocale::English);
    // 16 + 7 * 38 = 282. The height is fixed, so m.days may hold days 1 to 7 and a day beyond that
    // would fall outside the picture.
    const int height = AxisHeight + 7 * DayHeight;
    QString s =
        QStringLiteral("<svg class=\"week\" width=\"%1\" height=\"%2\" data-member=\"%3\">\n")
            .arg(PictureWidth)
            .arg(height)
            .arg(person);
    // Maps a time to its place right of the labels: 08:00 is 480 minutes, so 120 + 240 = 360.
    auto x = [](int minutes) { return LabelWidth + minutes * PixelsPerMinute; };
    // Runs up to and including 24, to close the day with a line at midnight.
    for (int hour = 0; hour <= 24; hour += 3)
        s += QStringLiteral("<line class=\"axis\" x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\"/>"
                            "<text x=\"%1\" y=\"11\" text-anchor=\"middle\">%4</text>\n")
                 .arg(px(x(hour * 60)))
                 .arg(AxisHeight - 2)
                 .arg(height)
                 .arg(clock(hour * 60).left(2));
    // Escaped once before the loops, as these words are repeated for every day or trip.
    const QString planned = esc(tr("planned"));
    const QString tripText = esc(tr("Trip"));
    const QString final = esc(tr("final"));
    for (const ReportDay &d : m.days) {
        // Days count from 1: day 1 has its planned row at y = 16 and its final row at 30, day 2 at
        // 54 and 68.
        const int top = AxisHeight + (d.day - 1) * DayHeight;
        const int finalTop = top + RowHeight + RowSpacing;
        const QString label = d.date.isValid()
                                  ? locale.toString(d.date, QStringLiteral("ddd d MMM"))
                                  : tr("Day %1").arg(d.day);
        // Everything but F and I, an empty status included, reads as not finalized.
        const QString status = d.status == QLatin1String("F")   ? tr("finalized")
                               : d.status == QLatin1String("I") ? tr("begun")
                                                                : tr("not finalized");
        s += QStringLiteral("<g data-day=\"%1\" data-status=\"%2\">"
                            "<text x=\"0\" y=\"%3\" font-weight=\"bold\">%4</text>"
                            "<text x=\"0\" y=\"%5\">%6</text>"
                            "<text x=\"%7\" y=\"%3\" text-anchor=\"end\">%8</text>"
                            "<text x=\"%7\" y=\"%5\" text-anchor=\"end\">%9</text>\n")
                 .arg(d.day)
                 .arg(d.status)
                 .arg(top + RowHeight - 2)
                 .arg(esc(label))
                 .arg(finalTop + RowHeight - 2)
                 .arg(esc(status))
                 .arg(LabelWidth - 4)
                 .arg(planned, final);
        // The backgrounds come first because SVG paints later elements over earlier ones; after
        // the events they would hide them. A finalized day gets a white, outlined final row, which
        // tells a finalized day with no events from one still open.
        s +=
            QStringLiteral("<rect class=\"bg\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>"
                           "<rect class=\"%5\" x=\"%1\" y=\"%6\" width=\"%3\" height=\"%4\"/>\n")
                .arg(LabelWidth)
                .arg(top)
                .arg(DayWidth)
                .arg(RowHeight)
                .arg(d.status == QLatin1String("F") ? QStringLiteral("done") : QStringLiteral("bg"))
                .arg(finalTop);
        auto events = [&](const QList<TimelineEvent> &list, int y, const QString &row) {
            // Appended piece by piece: a week holds hundreds of events, and
            // a chain of arg() copies the whole element at every step.
            const QString rowAttributes =
                QStringLiteral("\" height=\"%1\" data-row=\"%2\" data-event=\"")
                    .arg(RowHeight)
                    .arg(row);
            const QString yText = QString::number(y);
            for (const TimelineEvent &e : list) {
                s += QLatin1String("<rect class=\"");
                s += categoryClass(e.category);
                if (e.trip)
                    s += QLatin1String(" trip");
                s += QLatin1String("\" x=\"");
                s += px(x(e.begin));
                s += QLatin1String("\" y=\"");
                s += yText;
                s += QLatin1String("\" width=\"");
                // At least one pixel, so that an event of no length can still be seen and pointed
                // at. 30 minutes are 15.0 wide; one minute would be 0.5 and is raised to 1.0.
                s += px(std::max(1.0, (e.end - e.begin) * PixelsPerMinute));
                // This piece begins with the quote that closes width and ends inside the opened
                // data-event attribute, so it has to stand exactly between the width and the event
                // number.
                s += rowAttributes;
                s += QString::number(e.event);
                s += QLatin1String("\"><title>");
                s += clock(e.begin);
                s += QChar(0x2013);
                s += clock(e.end);
                s += QLatin1Char(' ');
                // A category without a name gives an empty text, and the tooltip then shows just
                // the times.
                s += e.trip ? tripText : esc(m_categoryNames.value(e.category));
                s += QLatin1String("</title></rect>\n");
            }
        };
        events(d.planned, top, QStringLiteral("planned"));
        events(d.final, finalTop, QStringLiteral("final"));
        // Drawn after the events so the dashes lie on top. The frame is one pixel inside the row
        // above and below. A gap from 09:00 to 09:30 starts at x = 390 and is 15 wide.
        for (const DaySpan &g : d.gaps)
            s += QStringLiteral("<rect class=\"gap\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\">"
                                "<title>%5</title></rect>\n")
                     .arg(px(x(g.begin)))
                     .arg(finalTop + 1)
                     .arg(px((g.end - g.begin) * PixelsPerMinute))
                     .arg(RowHeight - 2)
                     .arg(esc(tr("Gap %1\u2013%2").arg(clock(g.begin), clock(g.end))));
        // Overlaps go below the row, not on it, so the events that collide stay visible.
        for (const DaySpan &o : d.overlaps)
            s += QStringLiteral("<rect class=\"ovl\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"4\">"
                                "<title>%4</title></rect>\n")
                     .arg(px(x(o.begin)))
                     .arg(finalTop + RowHeight)
                     .arg(px(std::max(1.0, (o.end - o.begin) * PixelsPerMinute)))
                     .arg(esc(tr("Overlap %1\u2013%2").arg(clock(o.begin), clock(o.end))));
        s += QStringLiteral("</g>\n");
    }
    return s + QStringLiteral("</svg>\n");
}

QString HtmlReport::memberSection(const ReportHousehold &, const ReportMember &m) const
{
    const MemberAudit &a = m.audit;
    // The name is filled in last and escaped after the sentence is put together, so neither a
    // percent sign nor a "<" in it can change the markup.
    QString s = QStringLiteral("<section data-member=\"%1\"><h2>%2</h2>\n")
                    .arg(a.person)
                    .arg(esc(tr("Member %1: %2").arg(a.person).arg(a.name)));
    // Escapes the title but not the value; the callers below pass numbers.
    auto row = [](const QString &title, const QString &value) {
        return QStringLiteral("<tr><th>%1</th><td class=\"n\">%2</td></tr>").arg(esc(title), value);
    };
    s += QStringLiteral("<table class=\"counts\">");
    // These figures are taken from the audit as they are, not counted again from the days drawn
    // underneath.
    s += row(tr("Days finalized"), QString::number(a.daysComplete));
    s += row(tr("Days begun"), QString::number(a.daysIncomplete));
    s += row(tr("Gaps"), QString::number(a.gaps));
    s += row(tr("Overlaps"), QString::number(a.overlaps));
    s += row(tr("Decisions asked"), QString::number(a.questionsAsked));
    s += row(tr("Decisions answered"), QString::number(a.questionsAnswered));
    s += row(tr("Usual-week plans kept"), QString::number(a.suggestedUnchanged));
    s += row(tr("Usual-week plans changed"), QString::number(a.suggestedChanged));
    s += row(tr("Usual-week plans cancelled"), QString::number(a.suggestedCancelled));
    s += QStringLiteral("</table>\n") + weekPicture(m) + QStringLiteral("</section>\n");
    return s;
}

QString HtmlReport::householdPage(const ReportHousehold &h) const
{
    const QString title = tr("Household %1").arg(h.household);
    // The link back is relative and works because write() puts the index and the household pages
    // in the same folder.
    QString b = QStringLiteral("<p><a href=\"index.html\">%1</a></p>\n<h1>%2</h1>\n")
                    .arg(esc(tr("Survey progress")), esc(title));
    b += QStringLiteral("<table><tr><th>%1</th><td id=\"stage\">%2</td></tr>"
                        "<tr><th>%3</th><td>%4</td></tr>"
                        "<tr><th>%5</th><td>%6</td></tr>"
                        "<tr><th>%7</th><td class=\"n\">%8</td></tr></table>\n")
             .arg(esc(tr("Stage")), esc(stageName(h.stage)), esc(tr("Week")),
                  h.week.isValid() ? h.week.toString(Qt::ISODate) : QString(),
                  esc(tr("Last arrival")),
                  h.lastArrival.isEmpty() ? esc(tr("none yet")) : esc(h.lastArrival),
                  esc(tr("Days past, not finalized")), QString::number(h.daysPastOpen));
    if (h.behind)
        b += QStringLiteral("<p class=\"behind\">%1</p>\n").arg(esc(tr("Falling behind")));
    // Once per page: the colours mean the same for every member.
    b += legend();
    for (const ReportMember &m : h.members)
        b += memberSection(h, m);
    return page(title, b);
}

QStringList HtmlReport::write(const QString &dir) const
{
    // Must come first, since save() opens its files in this folder and does not create it.
    if (!makeOwnerOnlyFolder(dir))
        throw AdminError(QStringLiteral("Could not make the folder %1.").arg(dir));
    QStringList written;
    auto save = [&](const QString &name, const QString &html) {
        const QString path = QDir(dir).filePath(name);
        // Pages are made again from the store at will: no sync to disk each.
        QFile f(path);
        // UTF-8, as the head written by page() declares.
        const QByteArray bytes = html.toUtf8();
        // If the file does not open, nothing is written to it. A short write counts as a failure
        // too. The exception ends the whole run, and pages saved before it stay in the folder.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            throw AdminError(QStringLiteral("Could not write %1.").arg(path));
        f.close();
        restrictToOwner(path);
        // Reached after a successful write, so the list holds the index first and then the
        // households in report order.
        written.append(path);
    };
    save(QStringLiteral("index.html"), overviewPage());
    for (const ReportHousehold &h : m_report.households)
        save(householdFileName(h.household), householdPage(h));
    return written;
}

} // namespace vanto::admin
