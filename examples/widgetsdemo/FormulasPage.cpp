#include "FormulasPage.h"

#include "DemoShot.h"

#include "formularec/JuxFormulaDisplayWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/JuxFormulaRender.h"
#include "formularec/convert/LatexToAsciiMath.h"
#include "formularec/convert/LatexToTypst.h"
#include "style/JuxStyleTheme.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

const char* const kFormulas[] = {
    "x = \\frac{-b \\pm \\sqrt{b^2 - 4ac}}{2a}",
    "\\sum_{n=1}^{\\infty} \\frac{1}{n^2} = \\frac{\\pi^2}{6}",
    "\\left\\lfloor \\frac{n}{2} \\right\\rfloor + \\int_0^1 e^{-x^2}\\,dx",
    "f(x) = \\begin{cases} x^2 & x \\ge 0 \\\\ -x & \\text{otherwise} \\end{cases}",
    "\\begin{pmatrix} a & b \\\\ c & d \\end{pmatrix}^{-1} = \\frac{1}{ad-bc}\\begin{pmatrix} d & -b \\\\ -c & a "
    "\\end{pmatrix}",
};

} // namespace

int runFormulasPage(QApplication& app)
{
    const QStringList args = QCoreApplication::arguments();
    const bool dark = args.contains(QStringLiteral("--dark"));
    JuxStyleTheme::instance()->setThemeMode(dark ? JuxStyleTheme::Dark : JuxStyleTheme::Light);
    const int ratioIndex = args.indexOf(QStringLiteral("--ratio"));
    const double ratio = ratioIndex > 0 && ratioIndex + 1 < args.size() ? args.at(ratioIndex + 1).toDouble() : 1.0;

    static std::vector<std::unique_ptr<JuxFormulaRender>> renders;
    QList<JuxFormulaRender*> shown;
    QString conversions;
    for (const char* formula : kFormulas) {
        const QString latex = QString::fromUtf8(formula);
        auto render = std::make_unique<JuxFormulaRender>();
        render->setPixelRatio(ratio > 0 ? ratio : 1.0);
        if (!render->setLatexFormula(latex)) {
            conversions += QStringLiteral("(not typeset) ");
        }
        conversions += latex + QStringLiteral("\n  AsciiMath: ") + LatexConvert::latexToAsciiMath(latex)
                       + QStringLiteral("\n  Typst: ") + LatexConvert::latexToTypst(latex) + QStringLiteral("\n\n");
        shown << render.get();
        renders.push_back(std::move(render));
    }

    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("formulasPage"));
    window->setWindowTitle(QStringLiteral("Formulas"));
    const QColor back = dark ? QColor(40, 40, 44) : QColor(250, 250, 250);
    const QColor fore = dark ? QColor(230, 230, 230) : QColor(20, 20, 20);
    window->setStyleSheet(QStringLiteral("#formulasPage, QPlainTextEdit { background: %1; color: %2; }")
                              .arg(back.name(), fore.name()));
    auto* layout = new QHBoxLayout(window);
    auto* view = new JuxFormulaDisplayWidget;
    view->setObjectName(QStringLiteral("formulaView"));
    QPalette palette = view->palette();
    palette.setColor(QPalette::Text, fore);
    palette.setColor(QPalette::Base, back);
    view->setPalette(palette);
    view->setMinimumSize(int(560 * ratio), int(520 * ratio));
    layout->addWidget(view, 3);
    auto* text = new QPlainTextEdit(conversions);
    text->setReadOnly(true);
    text->setMinimumWidth(int(420 * ratio));
    layout->addWidget(text, 2);
    window->resize(int(1040 * ratio), int(560 * ratio));
    window->show();
    view->NewDisplayWidget(shown);
    scheduleScreenShot(app);
    return app.exec();
}

int runFormulaWindowPage(QApplication& app)
{
    const QStringList args = QCoreApplication::arguments();
    JuxStyleTheme::instance()->setThemeMode(args.contains(QStringLiteral("--dark")) ? JuxStyleTheme::Dark
                                                                                     : JuxStyleTheme::Light);
    auto* dialog = new JuxFormulaRecDialog(JuxFormulaRecDialog::Params{});
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->move(60, 40);
    dialog->show();
    QStringList formulas;
    for (const char* formula : kFormulas) {
        formulas << QString::fromUtf8(formula);
    }
    dialog->onRecognizeFinished(formulas);
    // --ratio r: the window is moved onto a screen of that ratio after it opened at its own.
    const int ratioIndex = args.indexOf(QStringLiteral("--ratio"));
    if (ratioIndex > 0 && ratioIndex + 1 < args.size() && args.at(ratioIndex + 1).toDouble() > 0) {
        const double ratio = args.at(ratioIndex + 1).toDouble();
        QTimer::singleShot(200, dialog, [dialog, ratio] {
            JuxFormulaRecDialog::setScreenRatioLookup([ratio](const QPoint&) { return ratio; });
            QCursor::setPos(dialog->frameGeometry().topLeft() + QPoint(40, 40));
            dialog->move(dialog->pos() + QPoint(1, 1));
        });
    }
    if (args.contains(QStringLiteral("--copy-menu"))) {
        QTimer::singleShot(500, dialog, [dialog] { dialog->showCopyMenu(); });
    }
    if (args.contains(QStringLiteral("--copy-toast"))) {
        // The toast of a copy, then the question its close button leads to.
        dialog->showCopySuccessMessage(QObject::tr("Copied 5 LaTeX formula(s)"));
        QTimer::singleShot(300, dialog, &JuxFormulaRecDialog::handleCopySuccessMessageClose);
    }
    scheduleScreenShot(app);
    return app.exec();
}
