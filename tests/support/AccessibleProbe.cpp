/*
 * Turns accessibility on or off through the platform plugin's own accessibility object where there
 * is one, and through QAccessible otherwise.
 */
#include "AccessibleProbe.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

void AccessibleProbe::setListening(bool on)
{
    QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration();
    if (QPlatformAccessibility *accessibility = platform ? platform->accessibility() : nullptr)
        accessibility->setActive(on);
    else
        QAccessible::setActive(on);
}
