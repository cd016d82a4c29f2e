#pragma once

#include "EventFixture.h"

#include "entry/event/ShowEventDialog.h"
#include "entry/event/frmDialogEvent.h"

#include <DailyView.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QuivaEvent.h>
#include <functional>
#include <memory>

// A driver for the Activity Information dialog opened as a modal dialog: it
// is filled as the member fills it, then OK is pressed.
inline std::function<void(QDialog &)>
fillThenOk(std::function<void(vanto::entry::frmDialogEvent &)> fill)
{
    return [fill = std::move(fill)](QDialog &d) {
        auto &dlg = static_cast<vanto::entry::frmDialogEvent &>(d);
        fill(dlg);
        dlg.OKButton->click();
    };
}

// Clicks the shown block of an event in a day column, as the member does to
// select it.
inline void clickBlock(DailyView &column, int eventId)
{
    for (QuivaEvent *b : column.findChildren<QuivaEvent *>()) {
        if (b->isVisible() && b->EventID() == eventId) {
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
            return;
        }
    }
    ADD_FAILURE() << "no shown block of event " << eventId << " in "
                  << column.objectName().toStdString();
}

// Chooses the entry with the given text in a list of the dialog.
inline void choose(const QObject *dlg, const char *list, const QString &text)
{
    QComboBox *c = control<QComboBox>(dlg, list);
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << list << " has no entry " << text.toStdString();
    c->setCurrentIndex(i);
}

// Sets a time pair ("Beg", "End", "Travel") to h:mm and AM or PM.
inline void setTime(const QObject *dlg, const char *pair, int hour, int minute, bool am)
{
    const QByteArray p(pair);
    choose(dlg, ("Combo" + p + "Hr").constData(), QString::number(hour));
    choose(dlg, ("Combo" + p + "Min").constData(),
           QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
    control<QRadioButton>(dlg, ("Option" + p + (am ? "AM" : "PM")).constData())->setChecked(true);
}

inline void type(const QObject *dlg, const char *box, const QString &text)
{
    control<QLineEdit>(dlg, box)->setText(text);
}

// The status of a view's events: the final schedule's are final.
inline QString statusOf(const QString &view)
{
    return view == QLatin1String("DailyViewFinal") ? QStringLiteral("F") : QStringLiteral("T");
}

// The real dialog opened as its opener opens it, and whether it closed.
// Closed accepted, its change is stored as the opener stores it.
struct OpenDialog
{
    std::unique_ptr<vanto::entry::frmDialogEvent> dlg;
    bool closed = false;

    void watch()
    {
        QObject::connect(dlg.get(), &QDialog::finished, [this] { closed = true; });
        QObject::connect(dlg.get(), &QDialog::accepted,
                         [d = dlg.get()] { vanto::entry::StoreEventChange(*d); });
    }
};

inline std::unique_ptr<OpenDialog> openNew(vanto::Recordset &rows, const QString &view,
                                           const QString &eventType, int day)
{
    auto o = std::make_unique<OpenDialog>();
    o->dlg = std::make_unique<vanto::entry::frmDialogEvent>(rows);
    o->dlg->IsNew = true;
    o->dlg->CurDay = qint16(day);
    o->dlg->EventType = eventType;
    o->dlg->EventStatus = statusOf(view);
    o->dlg->CurrentView = view;
    o->watch();
    EXPECT_TRUE(o->dlg->Activate());
    o->dlg->show();
    return o;
}

inline std::unique_ptr<OpenDialog> openEdit(vanto::Recordset &rows, const QString &view, int id,
                                            int seq)
{
    auto o = std::make_unique<OpenDialog>();
    EXPECT_EQ(vanto::FindSelectedEvent(rows, id, seq), 1) << "event " << id << "/" << seq;
    o->dlg = std::make_unique<vanto::entry::frmDialogEvent>(rows);
    o->dlg->IsNew = false;
    const QString t = vanto::NullToStr(rows.value(QStringLiteral("Event_Type")), QString());
    o->dlg->EventType = t.isEmpty() ? QStringLiteral("A") : t;
    o->dlg->EventStatus = statusOf(view);
    o->dlg->CurrentView = view;
    o->watch();
    EXPECT_TRUE(o->dlg->Activate());
    o->dlg->show();
    return o;
}
