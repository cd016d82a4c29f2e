#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

// Finds a control by the name the window's description gives it; a missing
// control fails the test with its name and ends it.
template <typename T> T *control(const QObject *window, const QString &name)
{
    T *c = window->findChild<T *>(name);
    if (!c) {
        ADD_FAILURE() << "missing control " << name.toStdString() << " in "
                      << window->objectName().toStdString();
        throw std::runtime_error("missing control " + name.toStdString());
    }
    return c;
}

// The same for code that runs inside Qt's event handling, where nothing may
// be thrown: a missing control fails the test and gives nullptr.
template <typename T> T *findControl(const QObject *window, const QString &name)
{
    T *c = window->findChild<T *>(name);
    if (!c)
        ADD_FAILURE() << "missing control " << name.toStdString() << " in "
                      << window->objectName().toStdString();
    return c;
}
