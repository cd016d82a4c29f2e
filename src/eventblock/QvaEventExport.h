/*
 * Makes QVAEVENT_EXPORT export symbols while QVAEVENT_LIBRARY is defined, and import them
 * otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(QVAEVENT_LIBRARY)
#define QVAEVENT_EXPORT Q_DECL_EXPORT
#else
#define QVAEVENT_EXPORT Q_DECL_IMPORT
#endif
