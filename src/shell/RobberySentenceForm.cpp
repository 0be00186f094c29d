/*
 * Builds the robbery sentencing screen: a fixed-size window with a notice naming the firm from the
 * saved profile, four buttons, a footer line and a link. Only 返回 and 清空 are connected. 返回 and Esc
 * close the window, and closeEvent then brings back the home screen through Navigator. 清空 asks
 * Navigator to reload this screen.
 */
#include "shell/RobberySentenceForm.h"

#include "firm/FirmProfile.h"
#include "frame/AppStyle.h"
#include "frame/ControlTable.h"
#include "frame/FrameParts.h"
#include "frame/Twips.h"
#include "shell/Navigator.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

RobberySentenceForm::RobberySentenceForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    ApplyAppStyle();
    // ReloadScreen reopens a screen by its objectName, so this must stay equal to the class name
    // in the registry.
    setObjectName(QStringLiteral("RobberySentenceForm"));
    setWindowTitle(QStringLiteral("判断刑期之抢劫"));
    setFixedSize(Twips(8124), Twips(5928));

    // Open to the firm's own lawyers only; the notice names the firm of the
    // profile, or none.
    const QString firm = LoadFirmProfile().name;
    // The notice is built blank and filled afterwards because its text depends on the profile. An
    // empty firm name falls back to 本所.
    auto* notice = static_cast<QLabel*>(BuildControl(this, {Ctl::Label, "", "", 720, 600, 6012, 612}));
    notice->setText(firm.isEmpty() ? QStringLiteral("暂时只对本所律师开放")
                                   : QStringLiteral("暂时只对%1律师开放").arg(firm));
    notice->setFont(SongFont(25.8));
    notice->setAlignment(Qt::AlignCenter);
    BuildControls(this, {
                            {Ctl::Button, "计算按钮", "计算", 240, 1320, 1575, 375},
                            {Ctl::Button, "打印按钮", "打印", 2040, 1320, 1575, 375},
                            {Ctl::Button, "返回按钮", "返回", 3840, 1320, 1575, 375},
                            {Ctl::Button, "清空按钮", "清空", 5640, 1320, 1575, 375},
                        });
    QLabel* footer = MakeFooterLine(this);
    footer->setGeometry(TwipsRect(240, 1920, 6972, 612));
    QLabel* link = MakeLinkLabel(this);
    link->setGeometry(TwipsRect(1560, 2160, 1812, 252));
    FitLinkOverFooter(link, footer);
    // The buttons are found by the objectNames given to BuildControls above, so the names must
    // match exactly.
    connect(findChild<QPushButton*>(QStringLiteral("返回按钮")), &QPushButton::clicked, this, &QWidget::close);
    connect(findChild<QPushButton*>(QStringLiteral("清空按钮")), &QPushButton::clicked, this,
            [this] { Navigator::ReloadScreen(this); });
    // Esc returns, as on every tool screen.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void RobberySentenceForm::closeEvent(QCloseEvent* event)
{
    // Accepting lets every close go ahead, and the home screen is shown whatever closed the
    // window. This includes the close done by 清空's reload, after which Navigator unloads the home
    // screen again.
    event->accept();
    Navigator::ShowHome();
}
