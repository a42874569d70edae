#include "pins/groups/PinGroupDialogPlace.h"

#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

void PinGroupDialogPlace::styleAndCentre(QWidget* dialog, QWidget* parent)
{
    AppleStyleParams params;
    params.pixelRatio = getPixelRatio(QCursor::pos());
    params.withCommonWindowQss = true;
    JuxStyleTheme::instance()->appleStyleTo(dialog, params);
    dialog->resize(dialog->sizeHint().expandedTo(dialog->size()));
    QRect area = parent ? parent->geometry() : QRect();
    if (!area.isValid()) {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        if (screen) {
            area = screen->availableGeometry();
        }
    }
    if (area.isValid()) {
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
}

QVBoxLayout* PinGroupDialogPlace::buildQuestion(QDialog* dialog, const QString& question, QLabel** warning)
{
    auto* outer = new QVBoxLayout(dialog);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* layout = new QVBoxLayout;
    layout->setObjectName(QStringLiteral("verticalLayout"));
    outer->addLayout(layout);
    auto* tips = new QLabel(question, dialog);
    tips->setObjectName(QStringLiteral("lblTips"));
    tips->setProperty("ErrorLabel", QStringLiteral("1"));
    layout->addWidget(tips);
    auto* warn =
        new QLabel(QCoreApplication::translate("PinGroupDialogPlace",
                                               "The related pin will be removed and cannot be undone!"),
                   dialog);
    warn->setObjectName(QStringLiteral("label_2"));
    warn->setProperty("ErrorLabel", QStringLiteral("1"));
    layout->addWidget(warn);
    if (warning) {
        *warning = warn;
    }
    return layout;
}
