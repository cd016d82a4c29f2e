#include "GpsFuzzInput.h"

#include "gps/GpsImport.h"

#include <QByteArray>

void gpsFuzzOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    vanto::ImportGpsTravel(xml);
    vanto::ImportTripPoints(1001, 1, xml);
}
