/*
 * Reads the points of one trace from an XML answer that arrives in blocks, without building a
 * tree. Expat's callbacks keep a stack of open elements, collect the text of each GPS:Record and
 * turn it into a point when the record ends. Points of the wanted trace go through a batch to the
 * sink in the order in which the traces begin; those whose trace number is not known yet, or that
 * follow an unfinished trace, are held. Broken XML makes feed() and finish() return false with
 * errorText(), a bad time is told by problem(), and an exception from the sink is thrown again by
 * finish().
 */
#include "GpsPointsReader.h"

#include "GpsText.h"
#include "GpsXml.h"

#include <cstring>
#include <deque>
#include <expat.h>
#include <string>

namespace vanto::gpsxml {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The parser's reason in the words the box has always used for the errors
// a broken answer shows most; expat's own words for the rest.
QString reasonOf(XML_Error code, bool sawElement)
{
    switch (code) {
    case XML_ERROR_NO_ELEMENTS:
        // Expat gives this code whenever the input ends before the root element is closed, so a
        // cut-off answer is told from an empty one by whether an element was seen.
        return sawElement ? QStringLiteral("Start-end tags mismatch")
                          : QStringLiteral("No document element found");
    case XML_ERROR_TAG_MISMATCH:
        return QStringLiteral("Start-end tags mismatch");
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
        return QStringLiteral("Error parsing CDATA section");
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
        return QStringLiteral("Error parsing element attribute");
    case XML_ERROR_NO_MEMORY:
        return QStringLiteral("Could not allocate memory");
    default:
        break;
    }
    QString s = QString::fromUtf8(XML_ErrorString(code));
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

enum class Kind : unsigned char
{
    Other,
    Trace,
    Record,
    Traceid
};

// The first element named name below a record, found as the whole-document
// reading finds it (gpsxml::firstDescendantValue): depth-first, an empty
// match passed over, a text child ending the search of its parent.
struct Search
{
    explicit Search(const char *n) : name(n) {}
    const char *name;
    int active = 0;  // the deepest element whose children are still searched
    int capture = 0; // the depth of the match being read; 0: none
    bool done = false;
    std::string text;

    // An element counts only as a direct child of the active one. With active 3, a start at depth
    // 4 either begins the capture or becomes the new active element; a start at depth 5 is
    // ignored. Elements inside a match are ignored too, since active stays at its parent.
    void start(const char *element, int depth)
    {
        if (done || active != depth - 1)
            return;
        if (std::strcmp(element, name) == 0) {
            capture = depth;
            text.clear();
        } else {
            active = depth;
        }
    }
    // A match without text leaves done false, and the search goes on with its next sibling. When
    // the active element ends, its parent becomes active again.
    void end(int depth)
    {
        if (capture == depth) {
            capture = 0;
            done = !text.empty();
        }
        if (active == depth)
            active = depth - 1;
    }
    // During a capture the text adds up at whatever depth it stands. Otherwise text directly in
    // the active element moves active up one level, so that element's later children no longer
    // match.
    void textAt(int depth, const std::string &run)
    {
        if (capture)
            text += run;
        else if (!done && active == depth)
            active = depth - 1;
    }
};

struct Record
{
    int depth;
    size_t trace; // its trace's place in the reading order
    Search fields[4] = {Search("GPS:UTC"), Search("GPS:Lat"), Search("GPS:Lon"),
                        Search("GPS:Speed")};
};

struct Trace
{
    bool open = true;
    // Set when GPS:Traceid ends, or at the end of a trace without one; matches has no meaning
    // before that.
    bool idKnown = false;
    bool matches = false;
    bool sawIdElement = false;
    int idDepth = 0; // the depth of its GPS:Traceid while that is read
    std::string idText;
    std::vector<GpsPoint> held; // points waiting for their place
    QString heldProblem;
};

struct Element
{
    Kind kind;
    size_t trace; // Trace, Traceid: its trace
};

} // namespace

struct PointsReader::Impl
{
    XML_Parser parser = nullptr;
    qint32 traceId;
    Sink sink;
    size_t batchSize;
    std::vector<GpsPoint> batch;

    std::vector<Element> stack;
    // Traces enter at the back and leave at the front, which in a deque keeps references to the
    // others valid.
    std::deque<Trace> traces;
    size_t firstTrace = 0; // the reading-order number of traces.front()
    std::vector<Record> records;
    bool sawElement = false;

    std::string run;
    bool runKept = false, inCdata = false;

    QString problem;
    bool stopped = false; // a problem or a throw: no more points
    std::exception_ptr thrown;

    bool failed = false;
    QString error;

    Impl(qint32 id, Sink s, size_t b) : traceId(id), sink(std::move(s)), batchSize(b ? b : 1)
    {
        batch.reserve(batchSize);
        parser = XML_ParserCreate(nullptr);
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, onStart, onEnd);
        XML_SetCharacterDataHandler(parser, onText);
        XML_SetCdataSectionHandler(parser, onCdataStart, onCdataEnd);
        XML_SetCommentHandler(parser, [](void *u, const XML_Char *) { self(u)->endRun(); });
        XML_SetProcessingInstructionHandler(
            parser, [](void *u, const XML_Char *, const XML_Char *) { self(u)->endRun(); });
        XML_SetEntityDeclHandler(parser, onEntityDecl);
    }
    ~Impl() { XML_ParserFree(parser); }

    static Impl *self(void *u) { return static_cast<Impl *>(u); }
    int depth() const { return int(stack.size()); }
    // Takes a reading-order number, which stays the same when earlier traces leave: with
    // firstTrace 3, number 5 is traces[2]. The trace must still be in the deque.
    Trace &trace(size_t n) { return traces[n - firstTrace]; }

    // An error of our own, told like one of the parser's.
    void refuse(const QString &reason)
    {
        endRun();
        setError(reason);
        // XML_Parse now returns an error, but parse() keeps the reason set above because failed is
        // already true. Expat may still make some callbacks after the stop, hence their checks of
        // failed.
        XML_StopParser(parser, XML_FALSE);
    }

    void setError(const QString &reason)
    {
        failed = true;
        int offset = 0, size = 0;
        const char *ctx = XML_GetInputContext(parser, &offset, &size);
        QByteArray line;
        // Quotes the line around the error from the part of the input expat still holds, cut to
        // 200 bytes; without a context the line stays empty.
        if (ctx && offset >= 0 && offset <= size) {
            int begin = offset;
            while (begin > 0 && ctx[begin - 1] != '\n')
                --begin;
            int end = offset;
            while (end < size && ctx[end] != '\n')
                ++end;
            line = QByteArray(ctx + begin, qMin(end - begin, 200));
            if (line.endsWith('\r'))
                line.chop(1);
        }
        error = reason + QLatin1Char('\r') +
                GpsText::tr("Line %1").arg(qulonglong(XML_GetCurrentLineNumber(parser))) +
                QLatin1Char('\r') + QString::fromUtf8(line);
    }

    // A text node as the whole-document reading keeps it: CDATA always,
    // other text unless it is only white space.
    void endRun()
    {
        if (runKept) {
            // Callers end the run before they change the stack, so the depth is that of the
            // element that contains the text.
            const int at = depth();
            for (Record &r : records)
                for (Search &s : r.fields)
                    s.textAt(at, run);
            for (const Element &e : stack)
                if (e.kind == Kind::Traceid)
                    trace(e.trace).idText += run;
        }
        run.clear();
        runKept = false;
    }

    static void onText(void *u, const XML_Char *s, int len)
    {
        Impl *d = self(u);
        if (d->failed)
            return;
        // Expat may deliver one text in several calls. One character that is not white space keeps
        // the whole run, including the blanks that came before it.
        if (!d->runKept) {
            for (int i = 0; i < len && !d->runKept; ++i)
                d->runKept = !isSpace(s[i]);
            if (!d->runKept) {
                // A character reference is text even when it stands for a
                // space.
                int offset = 0, size = 0;
                const char *raw = XML_GetInputContext(d->parser, &offset, &size);
                d->runKept = raw && offset < size && raw[offset] == '&';
            }
        }
        // Records and trace numbers open and close only at tags, which also end a run, so this
        // answer cannot change in the middle of one.
        if (d->records.empty() && !d->capturingId())
            return; // nobody reads this text
        // Blanks are stored even while runKept is false, because a later call of the same run may
        // still make them count.
        d->run.append(s, size_t(len));
    }

    bool capturingId() const
    {
        for (const Element &e : stack)
            if (e.kind == Kind::Traceid)
                return true;
        return false;
    }

    static void onCdataStart(void *u)
    {
        Impl *d = self(u);
        d->endRun();
        // Set before any text arrives, so even an empty CDATA section counts as a text node and
        // can end a search.
        d->runKept = d->inCdata = true;
    }
    static void onCdataEnd(void *u)
    {
        Impl *d = self(u);
        d->endRun();
        d->inCdata = false;
    }

    static void onEntityDecl(void *u, const XML_Char *, int, const XML_Char *, int,
                             const XML_Char *, const XML_Char *, const XML_Char *, const XML_Char *)
    {
        // Stops at the first declaration, so text is not expanded from entities the answer defines
        // itself.
        self(u)->refuse(GpsText::tr("The answer declares entities."));
    }

    static void onStart(void *u, const XML_Char *name, const XML_Char **)
    {
        Impl *d = self(u);
        d->endRun();
        if (d->failed)
            return;
        d->sawElement = true;
        const int depth = d->depth() + 1;
        if (depth > MaxAnswerDepth) {
            d->refuse(GpsText::tr("Elements are nested more than %1 deep.").arg(MaxAnswerDepth));
            return;
        }
        // The open records see the tag before a new one is added, so a record does not search its
        // own start tag.
        for (Record &r : d->records)
            for (Search &s : r.fields)
                s.start(name, depth);
        Element e{Kind::Other, 0};
        // Points into the stack, so it must not be used after the push_back below, which can move
        // the elements.
        const Element *parent = d->stack.empty() ? nullptr : &d->stack.back();
        if (std::strcmp(name, "GPS:Trace") == 0) {
            e = {Kind::Trace, d->firstTrace + d->traces.size()};
            d->traces.emplace_back();
        } else if (parent && parent->kind == Kind::Trace) {
            Trace &t = d->trace(parent->trace);
            if (std::strcmp(name, "GPS:Record") == 0) {
                e = {Kind::Record, parent->trace};
                d->records.push_back({depth, parent->trace});
                // The search starts with the record's direct children.
                for (Search &s : d->records.back().fields)
                    s.active = depth;
            } else if (!t.sawIdElement && std::strcmp(name, "GPS:Traceid") == 0) {
                // The first GPS:Traceid child decides the number, even when it is empty; later
                // ones are plain elements.
                t.sawIdElement = true;
                e = {Kind::Traceid, parent->trace};
            }
        }
        d->stack.push_back(e);
    }

    static void onEnd(void *u, const XML_Char *)
    {
        Impl *d = self(u);
        // Must come before the record is read and the stack popped, or the last text of the
        // element would be lost.
        d->endRun();
        // An element refused for its depth was not pushed, so an end call after the stop must not
        // pop the stack.
        if (d->failed)
            return;
        const int depth = d->depth();
        const Element e = d->stack.back();
        if (e.kind == Kind::Record) {
            d->readPoint(d->records.back());
            d->records.pop_back();
        }
        for (Record &r : d->records)
            for (Search &s : r.fields)
                s.end(depth);
        d->stack.pop_back();
        if (e.kind == Kind::Traceid) {
            d->knowId(e.trace);
        } else if (e.kind == Kind::Trace) {
            Trace &t = d->trace(e.trace);
            t.open = false;
            // A trace that ends without a number is matched by its empty text, so that it cannot
            // hold up the traces behind it.
            if (!t.idKnown)
                d->knowId(e.trace);
            else
                d->advance();
        }
    }

    // Decides once whether this is the wanted trace. If not, its held points are released at once
    // and readPoint ignores its later records.
    void knowId(size_t n)
    {
        Trace &t = trace(n);
        if (t.idKnown)
            return;
        t.idKnown = true;
        const auto id = toInt32(leadingNumber(t.idText));
        t.matches = id && *id == traceId;
        t.idText = std::string();
        if (!t.matches) {
            t.held = std::vector<GpsPoint>();
            t.heldProblem.clear();
        }
        advance();
    }

    // Hands on the held points of the traces whose turn has come.
    void advance()
    {
        // Stops at the first trace that is open or has no number yet. An open front trace first
        // hands over what it held; its later points then go straight to take(). If trace 1 is open
        // and trace 2 is complete, the points of 2 wait until 1 ends.
        while (!traces.empty()) {
            Trace &t = traces.front();
            if (!t.idKnown)
                return;
            if (t.matches) {
                for (const GpsPoint &p : t.held)
                    take(p);
                t.held = std::vector<GpsPoint>();
                if (!t.heldProblem.isEmpty())
                    stop(t.heldProblem);
            }
            if (t.open)
                return;
            traces.pop_front();
            ++firstTrace;
        }
    }

    void readPoint(const Record &r)
    {
        Trace &t = trace(r.trace);
        // A trace that already holds a problem takes no more points: what follows the first bad
        // time is not wanted.
        if (stopped || (t.idKnown && !t.matches) || !t.heldProblem.isEmpty())
            return;
        GpsPoint p;
        const std::string &utc = r.fields[0].text;
        const bool utcOk = storedUtc(r.fields[0].done ? utc.c_str() : "", p.utc);
        QString bad;
        if (!utcOk)
            bad = GpsText::tr("The time \"%1\" of trace %2 cannot be read.")
                      .arg(QString::fromStdString(r.fields[0].done ? utc : std::string()).left(40))
                      .arg(traceId);
        // A field that was not found, or was found without text, counts as 0; a time that cannot
        // be read is a problem.
        auto value = [&r](int i) { return r.fields[i].done ? leadingNumber(r.fields[i].text) : 0; };
        p.lat = value(1);
        p.lon = value(2);
        p.speed = value(3);
        // Both conditions are needed: the front trace may not have its number yet, and a known one
        // may stand behind an unfinished trace.
        const bool inTurn = &t == &traces.front() && t.idKnown;
        if (!inTurn) {
            if (utcOk)
                t.held.push_back(p);
            else
                t.heldProblem = bad;
        } else if (utcOk) {
            take(p);
        } else {
            stop(bad);
        }
    }

    void take(const GpsPoint &p)
    {
        if (stopped)
            return;
        batch.push_back(p);
        if (batch.size() >= batchSize)
            flush();
    }

    void stop(const QString &why)
    {
        if (stopped)
            return;
        // The first problem wins. Points not yet handed on are discarded; batches already given to
        // the sink are for the caller to undo, as TripPointsImport does by rolling back.
        problem = why;
        stopped = true;
        batch.clear();
    }

    void flush()
    {
        if (batch.empty() || stopped)
            return;
        try {
            sink(batch.data(), batch.size());
        } catch (...) {
            // Not through the parser's C frames: kept for finish().
            thrown = std::current_exception();
            // Parsing goes on so that broken XML is still noticed, but the sink is not called
            // again.
            stopped = true;
        }
        batch.clear();
    }

    bool parse(const char *data, int size, bool final)
    {
        // After an error the parser is not called again, and the first error text stays.
        if (failed)
            return false;
        if (XML_Parse(parser, data, size, final ? XML_TRUE : XML_FALSE) == XML_STATUS_ERROR &&
            !failed)
            setError(reasonOf(XML_GetErrorCode(parser), sawElement));
        return !failed;
    }
};

PointsReader::PointsReader(qint32 traceId, Sink sink, size_t batch)
    : d(std::make_unique<Impl>(traceId, std::move(sink), batch))
{
}

PointsReader::~PointsReader() = default;

bool PointsReader::feed(const char *data, size_t size)
{
    // The parser takes an int length: a large block goes in pieces.
    constexpr size_t Piece = size_t(1) << 30;
    // A block of 3 GiB goes in three pieces of 2^30 bytes, each within the range of int.
    while (size > 0) {
        const size_t n = qMin(size, Piece);
        if (!d->parse(data, int(n), false))
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// The empty final block lets expat report an unclosed document. Only then is the last, partly
// filled batch handed on, and this flush can itself catch an exception, so thrown is tested after
// it. problem() has its final value once this returns.
bool PointsReader::finish()
{
    const bool ok = d->parse("", 0, true);
    if (ok) {
        d->flush();
        if (d->thrown)
            std::rethrow_exception(d->thrown);
    }
    return ok;
}

QString PointsReader::errorText() const
{
    return d->error;
}

QString PointsReader::problem() const
{
    return d->problem;
}

} // namespace vanto::gpsxml
