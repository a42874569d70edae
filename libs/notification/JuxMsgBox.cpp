#include "notification/JuxMsgBox.h"

#include "utils/ShownText.h"

#include "notification/NoticeCardSurface.h"
#include "notification/NoticeStacking.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "style/ProgramStyleSheet.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/GeometryUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

JuxMsgBox::JuxMsgBox(QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("JuxMsgBox"));
    }
    resize(469, 219);
    mOuterLayout = new QVBoxLayout(this);
    mOuterLayout->setObjectName(QStringLiteral("verticalLayout"));
    mCentral = new QWidget(this);
    mCentral->setObjectName(QStringLiteral("centralwidget"));
    mOuterLayout->addWidget(mCentral);
    mBodyLayout = new QVBoxLayout(mCentral);
    mBodyLayout->setObjectName(QStringLiteral("verticalLayout_2"));

    auto* titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout"));
    mIcon = new QLabel(mCentral);
    mIcon->setObjectName(QStringLiteral("lblIcon"));
    mIcon->setScaledContents(true);
    mTitle = new QLabel(tr("Notification title"), mCentral);
    mTitle->setObjectName(QStringLiteral("lblTitle"));
    mTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mCloseIcon = new QPushButton(mCentral);
    mCloseIcon->setObjectName(QStringLiteral("btnCloseIcon"));
    // Its face is an icon glyph: a screen reader gets a word.
    mCloseIcon->setAccessibleName(tr("Close"));
    mCloseIcon->setFlat(false);
    titleRow->addWidget(mIcon);
    titleRow->addWidget(mTitle);
    titleRow->addWidget(mCloseIcon);
    mBodyLayout->addLayout(titleRow);

    mText = new QLabel(tr("Notification text"), mCentral);
    mText->setObjectName(QStringLiteral("lblText"));
    mText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mText->setWordWrap(true);
    mBodyLayout->addWidget(mText);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    mCheck = new QCheckBox(tr("Don't ask again"), mCentral);
    mCheck->setObjectName(QStringLiteral("chkNoAskAgain"));
    mCheck->hide();
    mConfirm = new QPushButton(tr("Confirm"), mCentral);
    mConfirm->setObjectName(QStringLiteral("btnConfirm"));
    mConfirm->hide();
    mCancel = new QPushButton(tr("Cancel"), mCentral);
    mCancel->setObjectName(QStringLiteral("btnClose"));
    mCancel->hide();
    buttonRow->addWidget(mCheck);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonRow->addWidget(mConfirm);
    buttonRow->addWidget(mCancel);
    mBodyLayout->addLayout(buttonRow);

    for (QWidget* w : std::initializer_list<QWidget*>{mIcon, mTitle, mText, mCloseIcon, mCheck}) {
        w->setFocusPolicy(Qt::NoFocus);
    }
    setTabOrder(mConfirm, mCancel);
    setTabOrder(mCancel, mCheck);
    setTabOrder(mCheck, mCloseIcon);

    connect(mCloseIcon, &QPushButton::clicked, this, &QDialog::reject);
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);

    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    mTranslucent = NoticeCardSurface::setUp(this);

    connect(mConfirm, &QPushButton::clicked, this, [this] {
        mClosedByCancel = false;
        emit sigButtonClicked(ButtonConfirm);
        if (mAutoClose1) {
            done(1);
        }
    });
    connect(mCancel, &QPushButton::clicked, this, [this] {
        mClosedByCancel = true;
        emit sigButtonClicked(ButtonCancel);
        if (mAutoClose0) {
            done(0);
        }
    });
    connect(mCheck, &QCheckBox::stateChanged, this,
            [this](int state) { mNotAskAgain = state == Qt::Checked; });
    // An open box takes a new theme at the ratio it was laid out at.
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this, [this] {
        if (isVisible() && mRatio > 0) {
            layOutAt(mRatio, width());
        }
    });
}

JuxMsgBox::~JuxMsgBox() = default;

void JuxMsgBox::setTitle(const QString& title)
{
    mTitle->setText(title);
    // Window lists and screen readers name the box by its title.
    setWindowTitle(title);
}

void JuxMsgBox::setMessage(const QString& message)
{
    mText->setText(message);
}

void JuxMsgBox::setRichMessage(const QString& message)
{
    mText->setOpenExternalLinks(true);
    mText->setTextFormat(Qt::RichText);
    mText->setText(message);
}

void JuxMsgBox::setIcon(const QPixmap& icon)
{
    mIcon->setPixmap(icon);
    mIcon->show();
}

void JuxMsgBox::setMsgType(MsgType) {}

QPushButton* JuxMsgBox::button(ButtonType type) const
{
    switch (type) {
    case ButtonConfirm:
        return mConfirm;
    case ButtonCancel:
        return mCancel;
    }
    return nullptr;
}

void JuxMsgBox::setButton(ButtonType type, const QString& text, ButtonTypeColor color)
{
    QPushButton* b = button(type);
    if (!b) {
        return;
    }
    b->show();
    b->setText(text);
    b->setProperty("MainButton", QVariant());
    b->setProperty("DangerButton", QVariant());
    if (color == ButtonColorMain) {
        b->setProperty("MainButton", 1);
    } else if (color == ButtonColorDanger) {
        b->setProperty("DangerButton", 1);
    }
    b->style()->unpolish(b);
    b->style()->polish(b);
    setDefaultButton(mDefaultButton);
}

void JuxMsgBox::setDefaultButton(ButtonType type)
{
    if (type != ButtonConfirm && type != ButtonCancel) {
        return;
    }
    mDefaultButton = type;
    mConfirm->setDefault(type == ButtonConfirm);
    mConfirm->setAutoDefault(type == ButtonConfirm);
    mCancel->setDefault(type != ButtonConfirm);
    mCancel->setAutoDefault(type != ButtonConfirm);
}

void JuxMsgBox::setButtonAutoClose(ButtonType type, bool autoClose)
{
    if (type == ButtonConfirm) {
        mAutoClose1 = autoClose;
    } else if (type == ButtonCancel) {
        mAutoClose0 = autoClose;
    }
}

void JuxMsgBox::setButtonEnabled(ButtonType type, bool enabled)
{
    if (QPushButton* b = button(type)) {
        b->setEnabled(enabled);
    }
}

void JuxMsgBox::setNotAskAgainVisible(bool visible)
{
    mCheck->setVisible(visible);
}

void JuxMsgBox::setNotAskAgainText(QString text)
{
    mCheck->setText(text);
}

void JuxMsgBox::setNotAskAgainChecked(bool checked)
{
    mCheck->setChecked(checked);
}

void JuxMsgBox::addContentWidget(QWidget* widget)
{
    if (!widget) {
        return;
    }
    widget->setParent(mCentral);
    const int count = mBodyLayout->count();
    mBodyLayout->insertWidget(count < 2 ? 0 : count - 1, widget);
}

int JuxMsgBox::exec()
{
    QPointer<JuxMsgBox> self(this);
    // The window that asked gets the keyboard back however the box closes: the window manager
    // may hand it to another window of the program (a bar beside the overlay), where Escape
    // and the other keys meant for the asking window go nowhere. That is the window the box
    // belongs to, also when another one still had the keyboard as it asked (a window that asks
    // at once as it opens, before it was given the keyboard); a box of none gives the keyboard
    // back to the window that had it.
    QPointer<QWidget> asking = parentWidget() && parentWidget()->window()->isVisible()
                                   ? parentWidget()->window()
                                   : QApplication::activeWindow();
    QCoreApplication::processEvents();
    if (!self) {
        return 0;
    }
    updateQSS();
    const QIcon appIcon = QApplication::windowIcon();
    if (!appIcon.isNull()) {
        const int side = int(mRatio * 20);
        mIcon->setPixmap(appIcon.pixmap(side, side));
        mIcon->show();
    } else if (mIcon->pixmap(Qt::ReturnByValue).isNull()) {
        mIcon->hide();
    }
    if (mTopmost && !parentWidget()) {
        SetWindowTopmost(this, true, JuxWindowTypeMessage);
    }
    NoticeStacking::placeAboveCause(this);
    mClosedByCancel = false;
    QTimer::singleShot(0, this, [this] {
        NoticeStacking::keepRaised(this);
        activateWindow();
        QPushButton* target = nullptr;
        QPushButton* preferred = button(mDefaultButton);
        if (preferred && preferred->isVisible() && preferred->isEnabled()) {
            target = preferred;
        } else {
            const QList<QPushButton*> buttons = actionButtons();
            target = buttons.isEmpty() ? nullptr : buttons.first();
        }
        if (target) {
            target->setFocus(Qt::TabFocusReason);
        }
    });
    const int result = QDialog::exec();
    if (asking && asking != self && asking->isVisible()) {
        asking->activateWindow();
    }
    return result;
}

void JuxMsgBox::updateQSS()
{
    // A box told the ratio of the window it speaks for keeps to it: that window may have taken a
    // smaller one than its screen's to fit there.
    const QVariant own = property(kOwnPixelRatioProperty);
    double r = own.isValid() ? own.toDouble() : getPixelRatio(QCursor::pos());
    QSize size = layOutAt(r, 0);
    QScreen* screen = JuxScreenAt(QCursor::pos());
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const auto fits = [&area](const QSize& s) {
        return s.width() <= area.width() && s.height() <= area.height();
    };
    // A long message on a small screen at a high ratio would stand past the work area with its
    // buttons out of reach: the box takes a smaller ratio first, as far as 1, then a wider text.
    while (!own.isValid() && !fits(size) && r > 1.0) {
        const double smaller = fittingPixelRatio(r, QSizeF(size) / r, area.size());
        r = smaller < r ? smaller : qMax(1.0, r - 0.05);
        size = layOutAt(r, 0);
    }
    if (size.height() > area.height() && size.width() < area.width()) {
        size = layOutAt(r, area.width());
    }
    const int x = area.center().x() - size.width() / 2;
    // Whatever still does not fit loses its foot, never the title and close glyph.
    const int y = qMax(area.top(), area.center().y() - size.height() / 2);
    move(qMax(area.left(), x), y);
}

QSize JuxMsgBox::layOutAt(double r, int minimumWidth)
{
    mRatio = r;
    AppleStyleParams params;
    params.qssFiles =
        QStringList{programStyleSheet(QStringLiteral("ThirdParty/JuxNotification/res/JuxMsgBox.qss"),
                                      QStringLiteral(":/JuxNotification/JuxMsgBox.qss"))};
    params.pixelRatio = r;
    params.withCommonWindowQss = true;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    mText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                   Qt::LinksAccessibleByKeyboard);
    mText->setCursor(Qt::IBeamCursor);
    mIcon->setFixedSize(int(r * 20), int(r * 20));
    mCloseIcon->setText(QString(QChar(0xE62E)));
    mCloseIcon->setAccessibleName(tr("Close"));
    mCloseIcon->setIconSize(QSize(int(r * 16), int(r * 16)));
    // The margin is see-through: only with a compositor to blend it.
    const int m = mTranslucent ? int(r * 6) : 0;
    mOuterLayout->setContentsMargins(m, m, m, m);
    mOuterLayout->setSpacing(int(r * 4));
    // Wider than the usual 400 only where the check box and buttons would be cut: the wrapped
    // message adapts, a button's text cannot.
    mText->setFixedWidth(1);
    mText->setMinimumHeight(0);
    mCentral->updateGeometry();
    mOuterLayout->invalidate();
    mOuterLayout->activate();
    int W = qMax(qMax(int(r * 400), mOuterLayout->minimumSize().width() + int(r * 20)), minimumWidth);
    // A path or a word the wrapping cannot break (a full disk's file) widens the box as far as
    // the screen allows, rather than stand past its edge.
    if (mText->textFormat() != Qt::RichText) {
        const int run = ShownText::widestUnbrokenRun(QFontMetrics(mText->font()), mText->text());
        const QScreen* screen = JuxScreenAt(QCursor::pos());
        const int most = screen ? screen->availableGeometry().width() : W;
        // The label's own padding beside it.
        W = qMax(W, qMin(most, run + 2 * m + int(r * 52)));
    }
    const int w = int(W - 2 * m - r * 40);
    mText->setFixedWidth(w);
    const int h = mText->heightForWidth(w);
    // Measured at its height for this width: the label keeps the size hint of the first width it
    // was asked at. Once measured it may grow into the room the box leaves, as it always did.
    if (h > 0) {
        mText->setFixedHeight(h);
    }
    // Not yet shown, the body never hears its layout changed: the outer layout would read the
    // body's hint of the last measure.
    mCentral->updateGeometry();
    mOuterLayout->invalidate();
    mOuterLayout->activate();
    const int H = int(r * 20 + mOuterLayout->sizeHint().height());
    mText->setMaximumHeight(QWIDGETSIZE_MAX);
    setFixedSize(W, H);
    return QSize(W, H);
}

QList<QPushButton*> JuxMsgBox::actionButtons() const
{
    QList<QPushButton*> list;
    for (QPushButton* b : {mConfirm, mCancel}) {
        if (b->isVisible() && b->isEnabled()) {
            list << b;
        }
    }
    return list;
}

bool JuxMsgBox::toggleActionButtonFocus(Qt::FocusReason reason)
{
    const QList<QPushButton*> buttons = actionButtons();
    if (buttons.isEmpty()) {
        return false;
    }
    if (buttons.size() == 1) {
        buttons.first()->setFocus(reason);
        return true;
    }
    const int index = buttons.indexOf(qobject_cast<QPushButton*>(focusWidget()));
    buttons.at((index + 1) % 2)->setFocus(reason);
    return true;
}

bool JuxMsgBox::focusNextPrevChild(bool next)
{
    if (toggleActionButtonFocus(Qt::TabFocusReason)) {
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void JuxMsgBox::keyPressEvent(QKeyEvent* event)
{
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused && (focused == mConfirm || focused == mCancel)) {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            focused->click();
            event->accept();
            return;
        case Qt::Key_Tab:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            if (toggleActionButtonFocus(Qt::TabFocusReason)) {
                event->accept();
                return;
            }
            break;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

void JuxMsgBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mPressPoint = event->globalPos();
        mPressWindowPos = pos();
        event->accept();
    }
}

void JuxMsgBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        move(mPressWindowPos + (event->globalPos() - mPressPoint));
        event->accept();
    }
}

void JuxMsgBox::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

namespace {

QString standardButtonName(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return JuxMsgBox::tr("Yes");
    case QMessageBox::No:
        return JuxMsgBox::tr("No");
    case QMessageBox::Abort:
        return JuxMsgBox::tr("Abort");
    case QMessageBox::Retry:
        return JuxMsgBox::tr("Retry");
    case QMessageBox::Ignore:
        return JuxMsgBox::tr("Ignore");
    case QMessageBox::Cancel:
        return JuxMsgBox::tr("Cancel");
    default:
        return JuxMsgBox::tr("OK");
    }
}

} // namespace

namespace JuxMsgBoxAsk {

// Yes (else OK) and No (else Cancel) as `buttons` offer them; `otherwise` when the box is closed
// another way.
QMessageBox::StandardButton askYesOrNo(QWidget* parent, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton otherwise)
{
    JuxMsgBox box(parent);
    box.setTitle(title);
    box.setMessage(text);
    if (buttons & QMessageBox::Yes) {
        box.setButton(JuxMsgBox::ButtonConfirm, JuxMsgBox::tr("Yes"), JuxMsgBox::ButtonColorMain);
    } else if (buttons & QMessageBox::Ok) {
        box.setButton(JuxMsgBox::ButtonConfirm, JuxMsgBox::tr("OK"), JuxMsgBox::ButtonColorMain);
    }
    if (buttons & QMessageBox::No) {
        box.setButton(JuxMsgBox::ButtonCancel, JuxMsgBox::tr("No"), JuxMsgBox::ButtonColorNone);
    } else if (buttons & QMessageBox::Cancel) {
        box.setButton(JuxMsgBox::ButtonCancel, JuxMsgBox::tr("Cancel"), JuxMsgBox::ButtonColorNone);
    }
    const int result = box.exec();
    if (result == 1) {
        return (buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    }
    if (result == 0) {
        return (buttons & QMessageBox::No) ? QMessageBox::No : QMessageBox::Cancel;
    }
    return otherwise;
}

// OK and Cancel as `buttons` offer them, OK in `okColor`; `otherwise` when the box is closed
// another way.
QMessageBox::StandardButton askOkOrCancel(QWidget* parent, const QString& title, const QString& text,
                                          QMessageBox::StandardButtons buttons,
                                          JuxMsgBox::ButtonTypeColor okColor,
                                          QMessageBox::StandardButton otherwise)
{
    JuxMsgBox box(parent);
    box.setTitle(title);
    box.setMessage(text);
    if (buttons & QMessageBox::Ok) {
        box.setButton(JuxMsgBox::ButtonConfirm, JuxMsgBox::tr("OK"), okColor);
    }
    if (buttons & QMessageBox::Cancel) {
        box.setButton(JuxMsgBox::ButtonCancel, JuxMsgBox::tr("Cancel"), JuxMsgBox::ButtonColorNone);
    }
    const int result = box.exec();
    if (result == 1) {
        return QMessageBox::Ok;
    }
    if (result == 0) {
        return QMessageBox::Cancel;
    }
    return otherwise;
}

} // namespace JuxMsgBoxAsk

QMessageBox::StandardButton JuxMsgBox::information(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton)
{
    return JuxMsgBoxAsk::askOkOrCancel(parent, title, text, buttons, ButtonColorMain, QMessageBox::Ok);
}

QMessageBox::StandardButton JuxMsgBox::warning(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton)
{
    return JuxMsgBoxAsk::askYesOrNo(parent, title, text, buttons, QMessageBox::Cancel);
}

QMessageBox::StandardButton JuxMsgBox::critical(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton)
{
    return JuxMsgBoxAsk::askOkOrCancel(parent, title, text, buttons, ButtonColorDanger, QMessageBox::Cancel);
}

QMessageBox::StandardButton JuxMsgBox::question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton)
{
    return JuxMsgBoxAsk::askYesOrNo(parent, title, text, buttons, QMessageBox::No);
}

int JuxMsgBox::warning(QWidget* parent, const QString& title, const QString& text,
                       QMessageBox::StandardButton button1, QMessageBox::StandardButton button0)
{
    JuxMsgBox box(parent);
    box.setTitle(title);
    box.setMessage(text);
    box.setButton(ButtonConfirm, standardButtonName(button1), ButtonColorMain);
    if (button0 != QMessageBox::NoButton) {
        box.setButton(ButtonCancel, standardButtonName(button0), ButtonColorNone);
    }
    const int result = box.exec();
    if (result == 0 && button0 != QMessageBox::NoButton) {
        return button0;
    }
    return button1;
}
