// Saving the formulas of the window as a Word document, and opening them in the word processor.
#include "formularec/FormulaPrivateFolder.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/JuxLatex2MathML.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

bool JuxFormulaRecDialog::officeMathList(QStringList* omml)
{
    omml->clear();
    const int index = currentFormulaIndex();
    if (index >= 0 && index < mRenderers.size()) {
        const QString mathml = getFormulaMathML(index);
        if (mathml.isEmpty()) {
            showMessage(MessageWarning, tr("Failed to convert selected formula from LaTeX to MathML"));
            return false;
        }
        const QString one = JuxLatex2MathML::MathML2OMML(mathml);
        if (one.isEmpty()) {
            showMessage(MessageWarning, tr("Failed to convert selected formula from MathML to OMML"));
            return false;
        }
        *omml << one;
        return true;
    }
    for (int i = 0; i < mRenderers.size(); ++i) {
        const QString mathml = getFormulaMathML(i);
        const QString one = mathml.isEmpty() ? QString() : JuxLatex2MathML::MathML2OMML(mathml);
        if (!one.isEmpty()) {
            *omml << one;
        }
    }
    if (omml->isEmpty()) {
        showMessage(MessageWarning, tr("No formulas were successfully converted"));
        return false;
    }
    return true;
}

bool JuxFormulaRecDialog::saveDocxToFile(const QString& path)
{
    if (mRenderers.isEmpty()) {
        showMessage(MessageInfo, tr("No formulas available to save"));
        return false;
    }
    QStringList omml;
    if (!officeMathList(&omml)) {
        return false;
    }
    QString failure;
    if (!JuxLatex2MathML::OMML2Docx(omml, path, &failure)) {
        showMessage(MessageError, tr("Failed to convert OMML to DOCX") +
                                      (failure.isEmpty() ? QString() : QLatin1Char('\n') + failure));
        return false;
    }
    return true;
}

void JuxFormulaRecDialog::openDocx()
{
    if (mRenderers.isEmpty()) {
        showMessage(MessageInfo, tr("No formulas available to open"));
        return;
    }
    QStringList omml;
    if (!officeMathList(&omml)) {
        return;
    }
    // A fresh folder of our own, so two windows never share a document.
    const QString folder = FormulaPrivateFolder::create();
    if (folder.isEmpty()) {
        showMessage(MessageError, tr("Failed to convert OMML to DOCX"));
        return;
    }
    const int index = currentFormulaIndex();
    const QString name = (index >= 0 && index < mRenderers.size()) ? QStringLiteral("formula_%1.docx").arg(index + 1)
                                                                   : QStringLiteral("all_formulas.docx");
    const QString path = QDir(folder).filePath(name);
    QString failure;
    if (!JuxLatex2MathML::OMML2Docx(omml, path, &failure)) {
        showMessage(MessageError, tr("Failed to convert OMML to DOCX") +
                                      (failure.isEmpty() ? QString() : QLatin1Char('\n') + failure));
        QDir().rmdir(folder);
        return;
    }
    showMessage(MessageSuccess, tr("Successfully generated %1 formula(s), opening document...").arg(omml.size()));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        showMessage(MessageWarning, tr("Document saved to temporary directory, but failed to open automatically"));
    }
}
