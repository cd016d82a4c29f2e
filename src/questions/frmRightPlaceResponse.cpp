/*
 * Builds a small modal yes-or-no box about a triangle's location and can put it next to the point
 * in question. Both buttons close it through accept(), so the dialog's result code tells an answer
 * from a closed window, but not Yes from No. placeBeside() derives the position from the screen
 * under the mark and the box's own size.
 */
#include "frmRightPlaceResponse.h"

#include "BesideMark.h"
#include "RightPlaceAnswer.h"

#include "windowkit/WidgetNames.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vanto {

bool RightPlaceAnswer = false;

frmRightPlaceResponse::frmRightPlaceResponse(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmRightPlaceResponse"));
    setWindowTitle(tr("Right Location?"));
    setModal(true);

    LabelQuestion = named(new QLabel(tr("Does this triangle reflect the approximate location?")),
                          "LabelQuestion");
    setBold(LabelQuestion);
    LabelQuestion->setAlignment(Qt::AlignCenter);

    RPRYesButton = named(new QPushButton(tr("Yes")), "RPRYesButton");
    RPRYesButton->setDefault(true);
    connect(RPRYesButton, &QPushButton::clicked, this, [this] {
        RightPlaceAnswer = true;
        accept();
    });
    RPRNoButton = named(new QPushButton(tr("No")), "RPRNoButton");
    // Otherwise No would become the default button on taking focus. Enter keeps pressing Yes; No
    // needs a click or the space bar.
    RPRNoButton->setAutoDefault(false);
    RPRYesButton->setAccessibleDescription(LabelQuestion->text());
    RPRNoButton->setAccessibleDescription(LabelQuestion->text());
    connect(RPRNoButton, &QPushButton::clicked, this, [this] {
        RightPlaceAnswer = false;
        accept();
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RPRYesButton);
    buttons->addWidget(RPRNoButton);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(14);
    layout->addWidget(LabelQuestion);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmRightPlaceResponse::placeBeside(const QPoint &globalMark)
{
    QScreen *screen = QGuiApplication::screenAt(globalMark);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // A mark outside every screen uses the primary one; with no screen at all, a 1024 by 768 area
    // at the origin is assumed.
    const QRect room = screen ? screen->availableGeometry() : QRect(QPoint(), QSize(1024, 768));
    // Before its first showing the dialog has not been laid out, so its size is settled here
    // before being measured.
    adjustSize();
    // Before it is shown the box knows nothing of its title bar and borders:
    // a generous allowance for them keeps the mark clear.
    const QSize outer = size() + QSize(16, 40);
    move(besideMark(outer, globalMark, MarkClearance, room));
}

} // namespace vanto
