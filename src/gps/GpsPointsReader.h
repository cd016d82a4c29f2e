#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace vanto::gpsxml {

// One recorded point as stored: its UTC in the stored form and its values.
struct GpsPoint
{
    char utc[20];
    double lat, lon, speed;
};

// Reads a points answer of the GPS data server as its bytes arrive, without
// holding it: the points of one trace are handed on in batches, in the order
// a reading of the whole document takes them (every GPS:Trace in document
// order of its start, the GPS:Record children of each in order). Only a
// trace whose records come before its GPS:Traceid, or a trace nested in
// another, is held until its place is known.
//
// The answer is outside input: elements nested deeper than MaxAnswerDepth
// and entity declarations make it unreadable, and nothing that arrives
// after the reader has found it unreadable is looked at.
class PointsReader
{
public:
    // Called with each batch; what it throws ends the delivery of points and
    // comes out of finish() once the answer has been read to its end.
    using Sink = std::function<void(const GpsPoint *points, size_t count)>;

    PointsReader(qint32 traceId, Sink sink, size_t batch = 2048);
    ~PointsReader();
    PointsReader(const PointsReader &) = delete;
    PointsReader &operator=(const PointsReader &) = delete;

    // The next bytes of the answer. false: the answer is unreadable and the
    // text of the error complete; nothing more is wanted.
    bool feed(const char *data, size_t size);
    // The answer ended. false: it is unreadable (errorText() says why).
    // Rethrows what the sink threw.
    bool finish();

    // The parser's reason, "Line " and the line number, and that line's
    // text (cut at 200 characters), each after a carriage return.
    QString errorText() const;
    // The first value that cannot be stored ("" when none); no point after
    // it is handed on.
    QString problem() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace vanto::gpsxml
