#include "config/ManualSaveVarHelpDialog.h"

#include "config/ConfWidgetManualSave.h"
#include "config/ManualSaveVarRow.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace ZuvConf {

namespace ManualSaveVarHelpTexts {
struct Variable
{
    const char* name;
    const char* description;
};

const Variable kVariables[] = {
    {"$yyyy-MM-dd_HH-mm-ss$", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "Save time")},
    {"%title%", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "Current window title")},
    {"%process%", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "Current window process name")},
    {"%width%", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "Image width (pixels)")},
    {"%height%", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "Image height (pixels)")},
    {"%os%", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "Operating system, e.g. windows / mac / linux")},
    {"%MYDOCUMENTS%", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "My Documents folder")},
    {"%MYDESKTOP%", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "Desktop folder")},
    {"%ONEDRIVE%", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "OneDrive folder")},
    {"%COMPUTERNAME%", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "Computer name")},
    {"%USERNAME%", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "User name")},
    {"%uuid%",
     QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "Random UUID, e.g. 550e8400-e29b-41d4-a716-446655440000")},
    {"%uuidv7%", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "Time-ordered UUID v7")},
    {"%timestampS%", QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "Unix timestamp in seconds, e.g. 1778725235")},
    {"%timestampMS%",
     QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetManualSave", "Unix timestamp in milliseconds, e.g. 1778725235482")},
};

QLabel* noteLabel(const char* objectName, const QString& text, bool rich, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(rich ? Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                              Qt::TextSelectableByKeyboard
                                        : Qt::TextSelectableByMouse);
    label->setCursor(Qt::IBeamCursor);
    return label;
}

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("manualSaveSeparator"));
    line->setFrameShape(QFrame::HLine);
    return line;
}
} // namespace ManualSaveVarHelpTexts

ManualSaveVarHelpDialog::ManualSaveVarHelpDialog()
    : JuxDialog(nullptr, {QStringLiteral(":/qss/ManualSaveVarHelpDialog")})
{
    namespace T = ManualSaveVarHelpTexts;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ConfWidgetManualSave::tr("Save Variables"));
    const double r = currentPixelRatio();
    const auto scaled = [r](int n) { return qRound(n * r); };

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(scaled(2));
    for (const T::Variable& variable : T::kVariables) {
        layout->addWidget(new ManualSaveVarRow(QLatin1String(variable.name),
                                               ConfWidgetManualSave::tr(variable.description), content));
    }
    layout->addSpacing(scaled(16));
    layout->addWidget(T::separator(content));
    layout->addSpacing(scaled(16));
    layout->addWidget(T::noteLabel(
        "manualSaveModifierNote",
        ConfWidgetManualSave::tr(
            "Variables support modifiers <b>#</b> (length limit) and <b>!</b> (strip suffix).<br>e.g. "
            "<code>%title#10%</code> keeps the first 10 characters of the title;<br><code>%process!%</code> "
            "removes the <code>.exe</code> suffix from the process name."),
        true, content));
    layout->addSpacing(scaled(16));
    layout->addWidget(T::separator(content));
    layout->addSpacing(scaled(16));
    layout->addWidget(
        T::noteLabel("manualSaveTipLabel",
                     ConfWidgetManualSave::tr(
                         "To auto-organize images by year and month, set the path to:<br><code>$yyyy$/"
                         "$MM$/Velmo_$yyyy-MM-dd_HH-mm-ss$.png</code>"),
                     true, content));
    layout->addSpacing(scaled(12));
    layout->addWidget(
        T::noteLabel("manualSaveNoticeLabel",
                     ConfWidgetManualSave::tr(
                         "Note: File names cannot contain any of these characters: \\ / : * ? \" < > |"),
                     false, content));
    layout->addStretch();
    setMainWidget(content);
    adjustSize();
}

ManualSaveVarHelpDialog* ManualSaveVarHelpDialog::findOpen()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<ManualSaveVarHelpDialog*>(widget)) {
            return dialog;
        }
    }
    return nullptr;
}

ManualSaveVarHelpDialog* ManualSaveVarHelpDialog::showOrRaise()
{
    ManualSaveVarHelpDialog* dialog = findOpen();
    if (!dialog) {
        dialog = new ManualSaveVarHelpDialog;
        dialog->show();
    } else if (dialog->isMinimized()) {
        dialog->showNormal();
    } else {
        dialog->show();
    }
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

} // namespace ZuvConf
