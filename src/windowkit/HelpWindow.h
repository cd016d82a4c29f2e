#pragma once

#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace vanto {

// The help viewer: one topic page at a time, with links between topics,
// Back and Forward, the contents page, and Close.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *owner = nullptr);

    void showTopic(int topic);
    QUrl currentPage() const;

    QTextBrowser *HelpBrowser;
    QToolButton *CommandContents;
    QToolButton *CommandBack;
    QToolButton *CommandForward;
    QToolButton *CommandClose;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace vanto
