// Every window of the program in Spanish, with the dialogs and message
// boxes its buttons open: no text a person sees or hears is English. Texts
// are looked up as the windows look them up, so one filed under another
// context than the window asks for shows here as the English it falls back
// to.
#include "EnglishTexts.h"
#include "ProgramWindows.h"
#include "ShownTexts.h"

#include "util/WidgetPrompter.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/ProgramEnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace vanto::fit {

namespace {

// Names, and words Spanish takes as they are.
const QStringList Allowed = {
    QStringLiteral("Vanto"), QStringLiteral("VANTO!"), QStringLiteral("GPS"),
    QStringLiteral("EDCU"),  QStringLiteral("OK"),
};

// Buttons not pressed: they turn the pages the walk turns itself.
const QStringList NotPressedIn = {QStringLiteral("Instructions")};

class SpanishWindowsTest : public ProgramWindows
{
protected:
    void SetUp() override
    {
        ProgramWindows::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        english = std::make_unique<EnglishTexts>(
            QString::fromUtf8(VANTO_TS_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts),
            catalogueWords(QStringLiteral("en"), dir.path()),
            catalogueWords(language(), dir.path()), Allowed);
        ASSERT_GT(english->count(), 300) << "the English texts were not read";
        // A dialog a button opens is looked at and closed at once.
        setModalRunner([this](QDialog &d) {
            if (depth < 2) {
                ++depth;
                d.show();
                QTest::qWait(5);
                seen(d, QStringLiteral("%1 > %2").arg(current, d.objectName()));
                d.hide();
                --depth;
            }
            return int(QDialog::Rejected);
        });
        setProgramEndHandler([](int) {});
        parts.prompts.setDefaultAnswer(MsgAnswer::Cancel);
    }

    void seen(QWidget &window, const QString &name) override
    {
        keepPicture(window, name);
        for (const ShownText &t : shownTexts(window))
            check(name + QStringLiteral(": ") + t.where, t.text);
        checkMessages(name);
    }

    // Every button of the window pressed once, as a person would try them.
    void leaving(QWidget &window, const QString &name) override
    {
        for (const QString &n : NotPressedIn) {
            if (name.startsWith(n))
                return;
        }
        current = name;
        // The walk's windows live on its stack.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton *b : window.findChildren<QAbstractButton *>()) {
            if (qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b))
                buttons << b;
        }
        for (const QPointer<QAbstractButton> &b : buttons) {
            if (!b || !b->isVisibleTo(&window) || !b->isEnabled())
                continue;
            if (!window.isVisible())
                window.show();
            QTest::mouseClick(b, Qt::LeftButton);
            QTest::qWait(5);
            checkMessages(QStringLiteral("%1, after %2").arg(name, b->objectName()));
        }
        parts.prompts.clear();
        seenMessages = 0;
    }

    void checkMessages(const QString &name)
    {
        const auto &shown = parts.prompts.shown();
        for (; seenMessages < shown.size(); ++seenMessages) {
            const auto &m = shown[seenMessages];
            const QString where = QStringLiteral("%1: message %2").arg(name).arg(seenMessages + 1);
            check(where + QStringLiteral(" title"), m.title);
            check(where + QStringLiteral(" text"), m.text);
        }
    }

    void check(const QString &where, const QString &text)
    {
        const QString found = english->englishIn(text);
        if (found.isEmpty())
            return;
        const QString line =
            QStringLiteral("%1: \"%2\" (English: \"%3\")").arg(where, asRead(text), found);
        if (!faults.contains(line))
            faults << line;
    }

    std::unique_ptr<EnglishTexts> english;
    QStringList faults;
    QString current;
    qsizetype seenMessages = 0;
    int depth = 0;
};

TEST_P(SpanishWindowsTest, NoWindowOrMessageShowsEnglish)
{
    openEveryWindow();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " English texts:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

// The message boxes themselves: their buttons are Qt's, in the language.
TEST_P(SpanishWindowsTest, MessageBoxButtonsAreSpanish)
{
    WidgetPrompter real;
    QStringList captions;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *b : box->buttons())
            captions << asRead(b->text());
        box->reject();
    });
    real.message(QStringLiteral("Título"), QStringLiteral("Texto"), MsgIcon::Question,
                 MsgButtons::YesNoCancel);
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Cancelar"), QStringLiteral("No"),
                                     QStringLiteral("Sí")}));
}

INSTANTIATE_TEST_SUITE_P(Languages, SpanishWindowsTest, ::testing::Values("es"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace

} // namespace vanto::fit
