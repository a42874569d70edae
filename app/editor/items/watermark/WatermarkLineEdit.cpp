#include "editor/items/watermark/WatermarkLineEdit.h"

#include "editor/items/watermark/WatermarkConfig.h"
#include "editor/items/watermark/WatermarkInputDialog.h"
#include "platform/kits/VelmoIcon.h"

#include <QAction>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

WatermarkLineEdit::WatermarkLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("WatermarkLineEdit"));
    setReadOnly(true);
    setCursor(Qt::IBeamCursor);
    mClear = addAction(VelmoIcon::Icon(QChar(0xE70D), QColor(128, 128, 128), 32, QMargins(0, 0, 12, 0)),
                       QLineEdit::TrailingPosition);
    mClear->setText(QString());
    mClear->setToolTip(tr("Clear Watermark"));
    connect(mClear, &QAction::triggered, this, [this]() {
        mCleared = true;
        setDisplayText(QString());
        emit sigTextChange(QString());
    });
}

WatermarkLineEdit::~WatermarkLineEdit()
{
    if (mDialog) {
        disconnect(mDialog, nullptr, this, nullptr);
        delete mDialog;
    }
}

void WatermarkLineEdit::setDisplayText(const QString& text)
{
    if (text.isEmpty()) {
        setText(QString());
        setPlaceholderText(tr("Input watermark"));
        return;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString shown = lines.first();
    if (lines.size() > 1) {
        shown += QStringLiteral("...");
    }
    setText(QFontMetrics(font()).elidedText(shown, Qt::ElideRight, int(width() * 0.8)));
}

QSize WatermarkLineEdit::sizeHint() const
{
    ensurePolished();
    const QSize base = QLineEdit::sizeHint();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // The clear button as QLineEdit places an action: its icon, a margin and a quarter icon apart.
    const int icon = height() < 34 ? 16 : 32;
    const int clear = icon + 6 + icon / 4;
    // Two pixels either side of the text, as QLineEdit keeps them.
    const int text = QFontMetrics(font()).horizontalAdvance(tr("Input watermark")) + 4;
    return QSize(qMax(base.width(), width() - contents.width() + clear + text), base.height());
}

void WatermarkLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    mCleared = false;
    QPointer<WatermarkLineEdit> alive(this);
    QLineEdit::mouseReleaseEvent(event);
    if (!alive || mCleared) {
        return;
    }
    openDialog();
}

void WatermarkLineEdit::openDialog()
{
    if (mDialog) {
        mDialog->raise();
        mDialog->activateWindow();
        return;
    }
    const QString original = WatermarkConfig::instance().text;
    auto* dialog = new WatermarkInputDialog(original);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &WatermarkInputDialog::sigTextChange, this, [this](const QString& text) {
        emit sigTextChange(text);
        setDisplayText(text);
    });
    connect(dialog, &QDialog::finished, this, [this, original](int result) {
        mDialog = nullptr;
        if (result == QDialog::Rejected) {
            emit sigTextChange(original);
            setDisplayText(original);
        }
    });
    mDialog = dialog;
    dialog->open();
}
