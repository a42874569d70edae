#include "config/pages/ColorFormatEditDialog.h"

#include "style/JuxStyleTheme.h"
#include "utils/JuxColorFormatString.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace ColorFormatEditDialogImpl {

const ColorFormatEditDialog::Warning* gWarning = nullptr;

QString tr(const char* text)
{
    return ColorFormatEditDialog::tr(text);
}

} // namespace ColorFormatEditDialogImpl

void ColorFormatEditDialog::setWarningForTest(const Warning* warning)
{
    ColorFormatEditDialogImpl::gWarning = warning;
}

ColorFormatEditDialog::ColorFormatEditDialog(const ColorFormatItem& item, QWidget* parent, Purpose purpose)
    : QDialog(parent)
    , mItem(item)
    , mEdtName(new QLineEdit(this))
    , mEdtFormat(new QLineEdit(this))
    , mLblPreview(new QLabel(this))
    , mLblParameters(new QLabel(this))
    , mLblHelp(new QLabel(this))
    , mBtnSave(new QPushButton(this))
    , mBtnCancel(new QPushButton(this))
{
    JuxStyleTheme::instance()->setWindowTitleStyle(this);
    setWindowTitle(purpose == Add ? tr("Add Color Format") : tr("Edit Color Format"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    auto* form = new QFormLayout;
    for (QLineEdit* edit : {mEdtName, mEdtFormat}) {
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    form->addRow(tr("Name:"), mEdtName);
    form->addRow(tr("Format:"), mEdtFormat);
    mLblPreview->setStyleSheet(QStringLiteral("padding: 5px 0px; font-family: monospace; color: #4fc3f7;"));
    mLblPreview->setWordWrap(true);
    form->addRow(QString(), mLblPreview);
    layout->addLayout(form);
    layout->addSpacing(8);
    // The theme's own text colour: a fixed white is unreadable on the light theme.
    mLblParameters->setText(tr("Available Parameters"));
    mLblParameters->setStyleSheet(QStringLiteral("font-weight: bold; padding: 0px;"));
    layout->addWidget(mLblParameters);
    layout->addSpacing(4);
    mLblHelp->setTextFormat(Qt::RichText);
    mLblHelp->setWordWrap(true);
    mLblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mLblHelp->setStyleSheet(QStringLiteral("QLabel { background: transparent; padding: 0px; }"));
    mLblHelp->setText(helpText(mLblHelp->palette()));
    layout->addWidget(mLblHelp);
    layout->addSpacing(12);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(10);
    mBtnSave->setText(tr("Save"));
    mBtnSave->setProperty("MainButton", true);
    mBtnCancel->setText(tr("Cancel"));
    for (QPushButton* button : {mBtnSave, mBtnCancel}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    buttons->addWidget(mBtnSave, 40);
    buttons->addSpacing(10);
    buttons->addWidget(mBtnCancel, 40);
    buttons->addStretch(10);
    layout->addLayout(buttons);
    connect(mEdtFormat, &QLineEdit::textChanged, this, &ColorFormatEditDialog::onFormatChanged);
    connect(mBtnSave, &QPushButton::clicked, this, &ColorFormatEditDialog::onSaveClicked);
    connect(mBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    mEdtName->setText(item.name);
    mEdtFormat->setText(item.format);
    onFormatChanged();
    adjustSize();
    setFixedSize(sizeHint());
}

ColorFormatItem ColorFormatEditDialog::resultItem() const
{
    return ColorFormatItem(mItem.enabled, mEdtName->text().trimmed(), mEdtFormat->text().trimmed());
}

void ColorFormatEditDialog::onFormatChanged()
{
    const QString format = mEdtFormat->text();
    if (format.isEmpty()) {
        mLblPreview->setText(tr("Please enter format string"));
        return;
    }
    mLblPreview->setText(
        JuxColorFormatString(QColor(255, 128, 64, 255), format, QPoint(100, 200), QRect(50, 75, 300, 200)));
}

void ColorFormatEditDialog::onSaveClicked()
{
    const auto warn = [this](const QString& text) {
        if (ColorFormatEditDialogImpl::gWarning) {
            (*ColorFormatEditDialogImpl::gWarning)(this, text);
        } else {
            QMessageBox::warning(this, tr("Validation Error"), text);
        }
    };
    if (mEdtName->text().trimmed().isEmpty()) {
        warn(tr("Please enter format name"));
        mEdtName->setFocus();
        return;
    }
    if (mEdtFormat->text().trimmed().isEmpty()) {
        warn(tr("Please enter format string"));
        mEdtFormat->setFocus();
        return;
    }
    accept();
}

QString ColorFormatEditDialog::helpText(const QPalette& palette)
{
    using ColorFormatEditDialogImpl::tr;
    const QString text = palette.color(QPalette::WindowText).name();
    const QString muted = palette.color(QPalette::Disabled, QPalette::WindowText).name();
    const struct
    {
        const char* name;
        const char* description;
    } parameters[] = {
        {"%Re", QT_TR_NOOP("red")},
        {"%Gr", QT_TR_NOOP("green")},
        {"%Bl", QT_TR_NOOP("blue")},
        {"%Al", QT_TR_NOOP("alpha")},
        {"%Cy", QT_TR_NOOP("cyan")},
        {"%Ma", QT_TR_NOOP("magenta")},
        {"%Ye", QT_TR_NOOP("yellow")},
        {"%Bk", QT_TR_NOOP("black key")},
        {"%Hu", QT_TR_NOOP("hue")},
        {"%Si", QT_TR_NOOP("saturation (HSI)")},
        {"%Sl", QT_TR_NOOP("saturation (HSL)")},
        {"%Sb", QT_TR_NOOP("saturation (HSB)")},
        {"%Br", QT_TR_NOOP("brightness")},
        {"%In", QT_TR_NOOP("intensity")},
        {"%Hn", QT_TR_NOOP("hue (natural)")},
        {"%Li", QT_TR_NOOP("lightness (natural)")},
        {"%Va", QT_TR_NOOP("value")},
        {"%Wh", QT_TR_NOOP("whiteness")},
        {"%Bn", QT_TR_NOOP("blackness")},
        {"%Lc", QT_TR_NOOP("lightness (CIE)")},
        {"%Ca", QT_TR_NOOP("chromaticity A (CIE Lab)")},
        {"%Cb", QT_TR_NOOP("chromaticity B (CIE Lab)")},
        {"%Lo", QT_TR_NOOP("lightness (Oklab/Oklch)")},
        {"%Oa", QT_TR_NOOP("chromaticity A (Oklab)")},
        {"%Ob", QT_TR_NOOP("chromaticity B (Oklab)")},
        {"%Oc", QT_TR_NOOP("chroma (Oklch)")},
        {"%Oh", QT_TR_NOOP("hue (Oklch)")},
        {"%Xv", QT_TR_NOOP("X value")},
        {"%Yv", QT_TR_NOOP("Y value")},
        {"%Zv", QT_TR_NOOP("Z value")},
        {"%Dv", QT_TR_NOOP("decimal value (BGR)")},
        {"%Dr", QT_TR_NOOP("decimal value (RGB)")},
        {"%Na", QT_TR_NOOP("color name")},
    };
    const struct
    {
        const char* name;
        const char* description;
    } conversions[] = {
        {"b", QT_TR_NOOP("byte value (default)")},       {"h", QT_TR_NOOP("hex lowercase one digit")},
        {"x", QT_TR_NOOP("hex lowercase two digits")},   {"H", QT_TR_NOOP("hex uppercase one digit")},
        {"X", QT_TR_NOOP("hex uppercase two digits")},   {"f", QT_TR_NOOP("float with leading zero")},
        {"F", QT_TR_NOOP("float without leading zero")},
    };
    const auto table = [&](const auto& rows) -> QString {
        QString html = QStringLiteral("<table width=\"100%\">");
        int column = 0;
        for (const auto& row : rows) {
            if (column == 0) {
                html += QStringLiteral("<tr>");
            }
            html += QStringLiteral("<td width=\"%1%\"><span class=\"p\">%2</span> <span class=\"d\">%3</span></td>")
                        .arg(column == 2 ? 34 : 33)
                        .arg(QString::fromLatin1(row.name).toHtmlEscaped(), tr(row.description).toHtmlEscaped());
            if (++column == 3) {
                html += QStringLiteral("</tr>");
                column = 0;
            }
        }
        if (column != 0) {
            html += QStringLiteral("</tr>");
        }
        return html + QStringLiteral("</table>");
    };
    return QStringLiteral("<html><head><style>body { color: %1; line-height: 1.3; } .p { color: #3388dd; "
                          "font-weight: 500; } .d { color: %2; }</style></head><body>")
               .arg(text, muted) +
           table(parameters) + QStringLiteral("<p>") +
           tr("The red, green, blue and alpha values can be formatted to the following formats:").toHtmlEscaped() +
           QStringLiteral("</p>") + table(conversions) + QStringLiteral("<p>") +
           tr("Example: %ReX means red value in hex uppercase two digits format.").toHtmlEscaped() +
           QStringLiteral("</p></body></html>");
}
