/*
 * Checks cutTexts against live widgets: each one is built at a fixed size, placed in a shown
 * window and expected to be reported or passed over. The helpers give the tested control the
 * object name "control", so that a report can be tied to it. The first test walks a table of
 * control kinds and sizes; the second checks that hiding a control removes its report.
 */
#include "TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using vanto::fit::cutTexts;

namespace {

const QString Long = QStringLiteral("A text that is far too long for a small control");

struct Case
{
    const char *name;
    // Called only once the window exists; the layout then makes the window the parent, which
    // deletes the widget at the end of the round.
    std::function<QWidget *()> make; // a control, sized
    bool cut;
};

QWidget *sized(QWidget *w, int width, int height)
{
    w->setObjectName(QStringLiteral("control"));
    // Minimum and maximum at once: the layout cannot widen the control to the size its text asks
    // for.
    w->setFixedSize(width, height);
    return w;
}

QWidget *wrapped(int width, int height)
{
    auto *l = new QLabel(Long);
    l->setWordWrap(true);
    return sized(l, width, height);
}

QWidget *table(int columnWidth)
{
    auto *t = new QTableWidget(1, 1);
    t->setHorizontalHeaderLabels({QStringLiteral("Departure time")});
    t->horizontalHeader()->resizeSection(0, columnWidth);
    sized(t, 300, 100);
    // The name moves to the header, because the header and not the table is the widget reported.
    t->setObjectName(QString());
    t->horizontalHeader()->setObjectName(QStringLiteral("control"));
    return t;
}

QWidget *combo(int height)
{
    // At 150 wide the entry is shortened, which is no cut; only the height decides, so 30 passes
    // and 12 does not.
    auto *c = new QComboBox;
    c->addItem(Long);
    return sized(c, 150, height);
}

QWidget *group(int width)
{
    auto *g = new QGroupBox(Long);
    return sized(g, width, 60);
}

} // namespace

// Each kind of control, once with room for its text and once without.
TEST(TextFit, FindsEveryKindOfControlThatCutsItsText)
{
    const Case cases[] = {
        {"label", [] { return sized(new QLabel(Long), 600, 30); }, false},
        {"narrow label", [] { return sized(new QLabel(Long), 120, 30); }, true},
        {"low label", [] { return sized(new QLabel(Long), 600, 5); }, true},
        {"wrapped label", [] { return wrapped(120, 200); }, false},
        {"wrapped label too low", [] { return wrapped(120, 30); }, true},
        {"rich label", [] { return sized(new QLabel("<b>" + Long + "</b>"), 120, 30); }, true},
        {"button", [] { return sized(new QPushButton(QStringLiteral("&OK")), 80, 30); }, false},
        {"narrow button", [] { return sized(new QPushButton(Long), 120, 30); }, true},
        {"check box", [] { return sized(new QCheckBox(Long), 600, 30); }, false},
        {"narrow check box", [] { return sized(new QCheckBox(Long), 200, 30); }, true},
        {"narrow option", [] { return sized(new QRadioButton(Long), 200, 30); }, true},
        {"group title", [] { return group(600); }, false},
        {"narrow group title", [] { return group(150); }, true},
        {"list box", [] { return combo(30); }, false},
        {"squeezed list box", [] { return combo(12); }, true},
        {"column heading", [] { return table(200); }, false},
        {"narrow column heading", [] { return table(40); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(c.make());
        layout->addStretch();
        window.resize(700, 400);
        window.show();
        QCoreApplication::processEvents();
        const QStringList found = cutTexts(&window);
        // Exactly one entry also shows that inner parts, such as the table's row header, add no
        // report of their own.
        EXPECT_EQ(found.size(), c.cut ? 1 : 0) << found.join('\n').toStdString();
        if (!found.isEmpty()) {
            EXPECT_TRUE(found[0].startsWith(QStringLiteral("control ("))) << found[0].toStdString();
        }
    }
}

// A control the window does not show is not looked at.
TEST(TextFit, HiddenControlsAreLeftOut)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QWidget *label = sized(new QLabel(Long), 40, 20);
    layout->addWidget(label);
    window.show();
    // Reported while visible, so the empty list below is due to hide() alone.
    EXPECT_EQ(cutTexts(&window).size(), 1);
    label->hide();
    EXPECT_TRUE(cutTexts(&window).isEmpty());
}
