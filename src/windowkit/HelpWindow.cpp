/*
 * Builds the help viewer around one QTextBrowser, which holds both the page and the history.
 * showTopic and the contents button take their URLs from HelpTopics, and the browser's signals
 * then set the title and switch Back and Forward. The window opens blank: no page is loaded until
 * one of the two asks for it.
 */
#include "HelpWindow.h"

#include "HelpTopics.h"
#include "ScreenFit.h"
#include "WidgetNames.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace vanto {

namespace {

QString helpStyleSheet()
{
    QFile css(QStringLiteral(":/help/help.css"));
    // Without the style sheet the pages still open, in the browser's plain styles.
    return css.open(QIODevice::ReadOnly) ? QString::fromUtf8(css.readAll()) : QString();
}

QToolButton *toolButton(const QString &text, const char *name)
{
    // Created without a parent; adding it to the window's layout gives it its owner.
    auto *b = named(new QToolButton, name);
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(false);
    b->setMinimumWidth(80);
    return b;
}

} // namespace

HelpWindow::HelpWindow(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("VANTO! Help"));
    // Closing deletes the window, so a pointer kept by a caller must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    HelpBrowser = named(new QTextBrowser, "HelpBrowser");
    HelpBrowser->setOpenExternalLinks(false);
    // The default style sheet reaches only HTML loaded after it is set, so this must come before
    // the first page.
    HelpBrowser->document()->setDefaultStyleSheet(helpStyleSheet());
    HelpBrowser->document()->setDocumentMargin(14);

    CommandContents = toolButton(tr("&Contents"), "CommandContents");
    CommandBack = toolButton(tr("< &Back"), "CommandBack");
    CommandForward = toolButton(tr("&Forward >"), "CommandForward");
    CommandClose = toolButton(tr("C&lose"), "CommandClose");
    // There is no history yet; from here on the browser's availability signals decide.
    CommandBack->setEnabled(false);
    CommandForward->setEnabled(false);

    connect(CommandContents, &QToolButton::clicked, this,
            [this] { HelpBrowser->setSource(HelpContentsUrl()); });
    connect(CommandBack, &QToolButton::clicked, HelpBrowser, &QTextBrowser::backward);
    connect(CommandForward, &QToolButton::clicked, HelpBrowser, &QTextBrowser::forward);
    connect(CommandClose, &QToolButton::clicked, this, &QWidget::close);
    connect(HelpBrowser, &QTextBrowser::backwardAvailable, CommandBack, &QWidget::setEnabled);
    connect(HelpBrowser, &QTextBrowser::forwardAvailable, CommandForward, &QWidget::setEnabled);
    connect(HelpBrowser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = HelpBrowser->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("VANTO! Help") : tr("VANTO! Help - %1").arg(title));
    });

    auto *bar = new QHBoxLayout;
    bar->setSpacing(6);
    bar->addWidget(CommandContents);
    bar->addWidget(CommandBack);
    bar->addWidget(CommandForward);
    bar->addStretch();
    bar->addWidget(CommandClose);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addLayout(bar);
    layout->addWidget(HelpBrowser, 1);
    resize(620, 600);
    // Comes after resize so that the size just chosen is the one fitted; the actual fitting waits
    // until the window is shown.
    keepOnScreen(this);
}

void HelpWindow::showTopic(int topic)
{
    HelpBrowser->setSource(HelpTopicUrl(topic));
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc closes help as it closes a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        // The key is used up here and is not passed on to the owner.
        return;
    }
    QWidget::keyPressEvent(event);
}

QUrl HelpWindow::currentPage() const
{
    return HelpBrowser->source();
}

} // namespace vanto
