/*
 * Marks symbols as exported while the library itself is built, imported elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(QVADVIEW_LIBRARY)
#define QVADVIEW_EXPORT Q_DECL_EXPORT
#else
#define QVADVIEW_EXPORT Q_DECL_IMPORT
#endif
