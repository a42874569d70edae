// The formula window's settings menu and the "FormulaRec." keys it keeps.
#include "formularec/JuxFormulaRecDialog.h"
#include "style/JuxStyleTheme.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxFlatButton.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

const QString kRemoveSpacesKey = QStringLiteral("FormulaRec.RemoveSpaces");
const QString kLatexFormatKey = QStringLiteral("FormulaRec.LatexFormat");
const QString kSingleWindowKey = QStringLiteral("FormulaRec.CloseOtherWindowsOnNewRecognition");
const QString kCloseSourcePinKey = QStringLiteral("FormulaRec.CloseSourcePinAfterRecognition");
const QString kCloseAfterCopyFormatKey = QStringLiteral("FormulaRec.CloseAfterCopyCurrentFormat");
const QString kCloseAfterCopySelectionKey = QStringLiteral("FormulaRec.CloseAfterCopySelectedText");

} // namespace

void JuxFormulaRecDialog::loadSettings()
{
    mRemoveSpaces = LocalStorage.get(kRemoveSpacesKey, true).toBool();
    mCloseOtherWindowsOnNewRecognition = LocalStorage.get(kSingleWindowKey, false).toBool();
    mCloseAfterCopyCurrentFormat = LocalStorage.get(kCloseAfterCopyFormatKey, false).toBool();
    mCloseAfterCopySelectedText = LocalStorage.get(kCloseAfterCopySelectionKey, false).toBool();
    mLatexFormat = LocalStorage.get(kLatexFormatKey, 2).toInt();
    if (mLatexFormat < 0 || mLatexFormat > 6) {
        mLatexFormat = 2;
    }
}

void JuxFormulaRecDialog::styleFormulaMenu(QMenu* menu, double ratio)
{
    if (!menu) {
        return;
    }
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/JuxStyle/MainQss"), formulaSheet()};
    params.pixelRatio = ratio;
    JuxStyleTheme::instance()->appleStyleTo(menu, params);
    menu->style()->unpolish(menu);
    menu->style()->polish(menu);
    menu->update();
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            JuxStyleTheme::instance()->preProcess(sub, true);
            styleFormulaMenu(sub, ratio);
        }
    }
}

void JuxFormulaRecDialog::initSettingsMenu()
{
    loadSettings();
    mSettingsMenu = new QMenu(mSettingsButton);
    mSettingsMenu->setObjectName(QStringLiteral("formulaSettingsMenu"));
    JuxStyleTheme::instance()->preProcess(mSettingsMenu, false);

    auto* formats = new QMenu(tr("LaTeX Format"), mSettingsMenu);
    JuxStyleTheme::instance()->preProcess(formats, true);
    auto* group = new QActionGroup(formats);
    group->setExclusive(true);
    const QString texts[] = {
        tr("Formula only"),
        tr("$ ... $ Inline formula"),
        tr("$$ ... $$ Display formula"),
        tr("\\[ ... \\] Display formula"),
        tr("\\( ... \\) Inline formula"),
        tr("{equation} Numbered formula"),
        tr("{equation*} Unnumbered formula"),
    };
    for (int format = 0; format < 7; ++format) {
        QAction* action = formats->addAction(texts[format]);
        action->setCheckable(true);
        action->setData(format);
        action->setChecked(format == mLatexFormat);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] {
            mLatexFormat = action->data().toInt();
            LocalStorage.set(kLatexFormatKey, mLatexFormat);
            refreshLatexEditorText();
        });
    }
    mSettingsMenu->addMenu(formats);

    QAction* removeSpaces = mSettingsMenu->addAction(tr("Remove Spaces"));
    removeSpaces->setCheckable(true);
    removeSpaces->setChecked(mRemoveSpaces);
    connect(removeSpaces, &QAction::toggled, this, [this](bool on) {
        mRemoveSpaces = on;
        LocalStorage.set(kRemoveSpacesKey, on);
        refreshLatexEditorText();
    });

    auto* autoClose = new QMenu(tr("Auto-close Window"), mSettingsMenu);
    JuxStyleTheme::instance()->preProcess(autoClose, true);
    QAction* afterFormat = autoClose->addAction(tr("Copy with Current Format"));
    afterFormat->setCheckable(true);
    afterFormat->setChecked(mCloseAfterCopyCurrentFormat);
    connect(afterFormat, &QAction::toggled, this, [this](bool on) {
        mCloseAfterCopyCurrentFormat = on;
        LocalStorage.set(kCloseAfterCopyFormatKey, on);
    });
    QAction* afterSelection = autoClose->addAction(tr("Copy Selected Text"));
    afterSelection->setCheckable(true);
    afterSelection->setChecked(mCloseAfterCopySelectedText);
    connect(afterSelection, &QAction::toggled, this, [this](bool on) {
        mCloseAfterCopySelectedText = on;
        LocalStorage.set(kCloseAfterCopySelectionKey, on);
    });
    mSettingsMenu->addMenu(autoClose);

    QAction* singleWindow = mSettingsMenu->addAction(tr("Single window mode"));
    singleWindow->setCheckable(true);
    singleWindow->setChecked(mCloseOtherWindowsOnNewRecognition);
    connect(singleWindow, &QAction::toggled, this, [this](bool on) {
        mCloseOtherWindowsOnNewRecognition = on;
        LocalStorage.set(kSingleWindowKey, on);
    });

    mSettingsMenu->addSeparator();
    QAction* closePin = mSettingsMenu->addAction(tr("Auto-close Pin After Recognition"));
    closePin->setCheckable(true);
    closePin->setChecked(LocalStorage.get(kCloseSourcePinKey, false).toBool());
    connect(closePin, &QAction::toggled, this, [](bool on) { LocalStorage.set(kCloseSourcePinKey, on); });

    styleFormulaMenu(mSettingsMenu, mPixelRatio);
    connect(mSettingsButton, &JuxFlatButton::clicked, this, &JuxFormulaRecDialog::popupSettingsMenu);
}

QPoint JuxFormulaRecDialog::settingsMenuPosition() const
{
    const QPoint p = mSettingsButton->mapToGlobal(QPoint(0, mSettingsButton->height()));
    const QScreen* screen = QGuiApplication::screenAt(p);
    if (!screen && mSettingsButton->window()->windowHandle()) {
        screen = mSettingsButton->window()->windowHandle()->screen();
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return p;
    }
    const QRect avail = screen->availableGeometry();
    mSettingsMenu->setMaximumSize(avail.size());
    mSettingsMenu->ensurePolished();
    const QSize s = mSettingsMenu->sizeHint().boundedTo(avail.size());
    if (!avail.isValid()) {
        return p;
    }
    const int x = s.width() < avail.width() ? qBound(avail.left(), p.x(), avail.right() + 1 - s.width()) : avail.left();
    const int y = s.height() < avail.height() ? qBound(avail.top(), p.y(), avail.bottom() + 1 - s.height()) : avail.top();
    return QPoint(x, y);
}

void JuxFormulaRecDialog::popupSettingsMenu()
{
    if (!mSettingsButton || !mSettingsMenu) {
        return;
    }
    refreshFormulaMenusForDpi(qMax(mPixelRatio, 0.01));
    mSettingsMenu->popup(settingsMenuPosition());
}
