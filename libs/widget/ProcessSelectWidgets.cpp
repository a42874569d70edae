#include "widget/ProcessSelectWidgets.h"

#include "widget/DialogBodyScrollArea.h"

#include "platform/desktop/ProgramList.h"
#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "widget/JuxApplicationWindowManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

int processDialogScaled(double ratio, double value)
{
    return std::max(1, int(std::lround(value * std::max(ratio, 1.0))));
}

void SetScaledFontPixelSize(QWidget* widget, double ratio, int size)
{
    if (!widget) {
        return;
    }
    QFont font = widget->font();
    font.setPixelSize(processDialogScaled(ratio, size));
    widget->setFont(font);
}

QStringList ParseProcessListText(const QString& text)
{
    QStringList result;
    for (const QString& entry : velmo::platform::programListEntries(text)) {
        if (!result.contains(entry, Qt::CaseInsensitive)) {
            result << entry;
        }
    }
    return result;
}

QPixmap LoadFileIconPixmap(const QString& path, int size)
{
    static QFileIconProvider* provider = new QFileIconProvider;
    const QIcon icon = (!path.isEmpty() && QFileInfo::exists(path))
                           ? provider->icon(QFileInfo(path))
                           : QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    QPixmap pixmap = icon.pixmap(QSize(size * 2, size * 2), QIcon::Normal, QIcon::Off);
    if (pixmap.isNull()) {
        return pixmap;
    }
    pixmap.setDevicePixelRatio(1);
    return pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent), mFullText(text) {}

QSize ElidedLabel::minimumSizeHint() const
{
    QSize s = QLabel::minimumSizeHint();
    s.setWidth(0);
    return s;
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    setText(fontMetrics().elidedText(mFullText, Qt::ElideRight, std::max(0, width())));
}

ProcessItemWidget::ProcessItemWidget(const RunningProcessInfo& info, bool checked, double ratio,
                                     std::function<void(const QString&, bool)> callback, QWidget* parent)
    : QWidget(parent), mInfo(info), mCallback(std::move(callback))
{
    auto s = [ratio](double v) { return processDialogScaled(ratio, v); };
    setObjectName(QStringLiteral("processItemWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setProperty("NoWindowDrag", true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(s(6), s(3), s(6), s(3));
    layout->setSpacing(s(8));
    mIconBg = new QWidget(this);
    mIconBg->setObjectName(QStringLiteral("processIconBg"));
    mIconBg->setAttribute(Qt::WA_StyledBackground);
    mIconBg->setFixedSize(s(28), s(28));
    auto* iconLayout = new QHBoxLayout(mIconBg);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(mIconBg);
    icon->setPixmap(LoadFileIconPixmap(info.imagePath, s(16)));
    icon->setAlignment(Qt::AlignCenter);
    icon->setFixedSize(s(20), s(20));
    iconLayout->addWidget(icon, 0, Qt::AlignCenter);
    layout->addWidget(mIconBg);
    auto* name = new ElidedLabel(ProcessDisplayName(info), this);
    name->setObjectName(QStringLiteral("processNameLabel"));
    name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(name, 1);
    const QString source = info.imagePath.isEmpty() ? info.exeName : info.imagePath;
    QString fileName = QFileInfo(source).fileName();
    if (fileName.isEmpty()) {
        fileName = source;
    }
    auto* file = new ElidedLabel(fileName, this);
    file->setObjectName(QStringLiteral("processFileLabel"));
    file->setToolTip(source);
    file->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(file, 1);
    mCheck = new QCheckBox(this);
    mCheck->setFixedSize(s(22), s(22));
    mCheck->setChecked(checked);
    layout->addWidget(mCheck, 0);
    setProperty("itemChecked", checked ? "true" : "false");
    connect(mCheck, &QCheckBox::toggled, this, [this](bool on) {
        const QString key = mInfo.entryKey();
        if (mCallback) {
            mCallback(key, on);
        }
        applyCheckedLook(on);
    });
}

void ProcessItemWidget::applyCheckedLook(bool checked)
{
    setProperty("itemChecked", checked ? "true" : "false");
    for (QWidget* w : {static_cast<QWidget*>(this), mIconBg}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    update();
}

void ProcessItemWidget::setCheckedSilently(bool checked)
{
    const bool old = mCheck->blockSignals(true);
    mCheck->setChecked(checked);
    applyCheckedLook(checked);
    mCheck->blockSignals(old);
}

void ProcessItemWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mCheck->toggle();
    }
    QWidget::mousePressEvent(event);
}

SelectedProcessWidget::SelectedProcessWidget(const QString& entry,
                                             std::function<void(const QString&, const QString&)> edit,
                                             std::function<void(const QString&)> remove, double ratio,
                                             QWidget* parent)
    : QWidget(parent), mEntry(entry), mEditCallback(std::move(edit)), mRemoveCallback(std::move(remove))
{
    auto s = [ratio](double v) { return processDialogScaled(ratio, v); };
    setObjectName(QStringLiteral("selectedProcessWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setProperty("NoWindowDrag", true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(s(8), 0, s(8), 0);
    layout->setSpacing(s(6));
    QString shown = QFileInfo(entry).fileName();
    if (shown.isEmpty()) {
        shown = entry;
    }
    auto* label = new ElidedLabel(shown, this);
    label->setObjectName(QStringLiteral("selectedProcessLabel"));
    label->setToolTip(entry);
    layout->addWidget(label, 1);
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    auto makeButton = [&](const char* name, QChar glyph, const char* colour, const char* hover,
                          const QString& tip) {
        auto* b = new JuxIconButton(this);
        b->setObjectName(QLatin1String(name));
        b->setIconChar(glyph);
        b->setIconColor(theme->getColor(QLatin1String(colour)));
        b->setHoverColor(theme->getColor(QLatin1String(hover)));
        b->setIconSize(s(20));
        b->setFixedSize(s(34), s(34));
        b->setToolTip(tip);
        b->hide();
        layout->addWidget(b);
        return b;
    };
    mEdit = makeButton("selectedEditButton", QChar(0xE603), "foreground/muted", "foreground/foreground",
                       tr("Edit"));
    mDelete = makeButton("selectedDeleteButton", QChar(0xE6A0), "danger/danger", "danger/danger-hover",
                         tr("Delete"));
    connect(mEdit, &QAbstractButton::clicked, this, &SelectedProcessWidget::onEditClicked);
    connect(mDelete, &QAbstractButton::clicked, this, [this] {
        if (mRemoveCallback) {
            mRemoveCallback(mEntry);
        }
    });
}

void SelectedProcessWidget::onEditClicked()
{
    auto* input = new ManualInputDialog(this);
    input->lineEdit()->setText(mEntry);
    QPointer<ManualInputDialog> guard(input);
    const int result = input->exec();
    if (!guard) {
        return;
    }
    const QString text = input->lineEdit()->text().trimmed();
    delete input;
    if (result == QDialog::Accepted && !text.isEmpty() && mEditCallback) {
        // The callback rebuilds the list, which retires this row; nothing of it is used after.
        mEditCallback(mEntry, text);
    }
}

void SelectedProcessWidget::enterEvent(QEvent* event)
{
    mEdit->show();
    mDelete->show();
    QWidget::enterEvent(event);
}

void SelectedProcessWidget::leaveEvent(QEvent* event)
{
    mEdit->hide();
    mDelete->hide();
    QWidget::leaveEvent(event);
}

SectionDivider::SectionDivider(const QString& caption, double ratio, QWidget* parent)
    : QWidget(parent), mCaption(caption), mRatio(ratio)
{
    SetScaledFontPixelSize(this, ratio, 13);
    setMinimumHeight(processDialogScaled(ratio, 28));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SectionDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const int g = processDialogScaled(mRatio, 8);
    const int w = fontMetrics().horizontalAdvance(mCaption);
    const int x0 = (width() - w) / 2;
    const int y = height() / 2;
    painter.setPen(theme->getColor(QStringLiteral("divider")));
    painter.drawLine(g, y, x0 - g, y);
    painter.drawLine(x0 + w + g, y, width() - g, y);
    painter.setPen(theme->getColor(QStringLiteral("foreground/muted")));
    painter.drawText(QRect(x0, 0, w, height()), Qt::AlignLeft | Qt::AlignVCenter, mCaption);
}

ManualInputDialog::ManualInputDialog(QWidget* parent)
    : JuxDialog(parent, {QStringLiteral(":/JuxWidget/JuxProcessSelectDialogQss")})
{
    JuxApplicationWindowManager::TrackWindow(this);
    setObjectName(QStringLiteral("manualInputDialog"));
    setWindowTitle(tr("Process Name"));
    setTitleIconChar(QChar(0xE691));
    SetScaledFontPixelSize(this, currentPixelRatio(), 13);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    mEdit = new QLineEdit(body);
    mEdit->setObjectName(QStringLiteral("manualInputEdit"));
    layout->addWidget(mEdit);
    QList<QLabel*> hints;
    for (const QString& hint : {tr("Supports wildcard *, for example D:/games/*"),
                                tr("Use , to separate multiple process names, for example a.exe,games/*")}) {
        auto* label = new QLabel(hint, body);
        label->setObjectName(QStringLiteral("manualInputHint"));
        label->setWordWrap(true);
        layout->addWidget(label);
        hints << label;
    }
    layout->addStretch(0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* cancel = new QPushButton(tr("Cancel"), body);
    auto* save = new QPushButton(tr("Save"), body);
    save->setObjectName(QStringLiteral("manualInputSaveButton"));
    save->setProperty("ButtonType", "Main");
    for (QPushButton* b : {cancel, save}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    setMainWidget(body);
    // Sized before it shows: as wide as its hints on one line where the screen has the room, else
    // as the screen, the hints wrapped. Placed at its nominal size, it grew past the screen's side.
    ensurePolished();
    QWidget::layout()->activate();
    const QMargins inner = layout->contentsMargins();
    const int around = minimumSizeHint().width() - body->minimumSizeHint().width() + inner.left() + inner.right();
    const QRect area = DialogBodyScrollArea::availableGeometry(parent ? parent->window() : nullptr);
    const int most = area.isValid() ? area.width() - around : QWIDGETSIZE_MAX;
    // The width at which every hint takes one line, as the wrapping label measures it.
    int line = 0;
    for (QLabel* hint : hints) {
        line = qMax(line, hint->fontMetrics().horizontalAdvance(hint->text()));
    }
    const auto oneLineEach = [&hints](int w) {
        return std::all_of(hints.begin(), hints.end(), [w](QLabel* hint) {
            return hint->heightForWidth(w) <= hint->fontMetrics().height() + 1;
        });
    };
    while (line < most && !oneLineEach(line)) {
        ++line;
    }
    int width = qMax(qMax(minimumSizeHint().width(), 360), around + line);
    if (area.isValid()) {
        width = qMin(width, area.width());
    }
    int height = qMax(QWidget::layout()->totalHeightForWidth(width), 220);
    if (area.isValid()) {
        height = qMin(height, area.height());
    }
    resize(width, height);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
}
