// The formula window's copying: the six copy forms, the copy menu under the copy button, Ctrl+C
// with its auto-close rules and the copy-success toast.
#include "formularec/FormulaCopyMenu.h"
#include "formularec/JuxFormulaDisplayWidget.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/JuxFormulaRender.h"
#include "formularec/JuxLatex2MathML.h"
#include "formularec/convert/LatexTextPasses.h"
#include "formularec/convert/LatexToAsciiMath.h"
#include "formularec/convert/LatexToTypst.h"
#include "notification/JuxMsgBox.h"
#include "notification/JuxToastsMessage.h"
#include "style/JuxStyleTheme.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxFlatButton.h"
#include "widget/ScreenPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace {

const QString kCopyTypeKey = QStringLiteral("FormulaRec.CopyType");
const QString kShowCopyToastKey = QStringLiteral("FormulaRec.CopySuccessToast.ShowToast");
const QString kCopyToastDontAskKey = QStringLiteral("FormulaRec.CopySuccessToast.DontAskAgain");
// Time to move the pointer from the copy button onto its menu.
constexpr int kCopyMenuHideDelayMs = 120;

// The display wrappers: an opening and its closing text.
const std::pair<const char*, const char*> kDisplayPairs[] = {
    {"$$", "$$"},
    {"\\[", "\\]"},
    {"\\begin{equation}", "\\end{equation}"},
    {"\\begin{equation*}", "\\end{equation*}"},
};

bool hasDisplayWrapper(const QString& trimmed)
{
    for (const auto& [open, close] : kDisplayPairs) {
        if (trimmed.startsWith(QLatin1String(open)) && trimmed.endsWith(QLatin1String(close))) {
            return true;
        }
    }
    return false;
}

void putTextOnClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void askStopCopySuccessToasts()
{
    JuxMsgBox box;
    box.setTitle(JuxFormulaRecDialog::tr("Tip"));
    box.setMessage(
        JuxFormulaRecDialog::tr("Do you want to stop showing copy success notifications in the future?"));
    box.setButton(JuxMsgBox::ButtonCancel, JuxFormulaRecDialog::tr("Continue to show"),
                  JuxMsgBox::ButtonColorNone);
    box.setButton(JuxMsgBox::ButtonConfirm, JuxFormulaRecDialog::tr("Don't show again"),
                  JuxMsgBox::ButtonColorDanger);
    box.setNotAskAgainVisible(true);
    box.setNotAskAgainText(JuxFormulaRecDialog::tr("Don't ask again"));
    const int answer = box.exec();
    LocalStorage.set(kShowCopyToastKey, answer == 0);
    if (box.isNotAskAgain()) {
        LocalStorage.set(kCopyToastDontAskKey, true);
    }
}

} // namespace

void JuxFormulaRecDialog::initCopyMenu()
{
    mCopyMenu = new FormulaCopyMenu(this);
    styleCopyMenu(mCopyMenu, mPixelRatio);
    int type = LocalStorage.get(kCopyTypeKey, 0).toInt();
    if (type < FormulaCopyMenu::CopyLatex || type > FormulaCopyMenu::CopyTypst) {
        type = FormulaCopyMenu::CopyLatex;
    }
    mCopyMenu->setCurrentType(type);
    mCopyButton->setIconChar(FormulaCopyMenu::iconForCopyType(type));
    // The menu opens at the pointer's first move over the button, placed by that move.
    mCopyButton->setMouseTracking(true);
    mCopyButton->installEventFilter(this);
    mCopyMenu->installEventFilter(this);
    mEditor->installEventFilter(this);
    mEditor->viewport()->installEventFilter(this);

    connect(mCopyButton, &JuxFlatButton::clicked, this, [this] {
        if (mCopyMenu) {
            copyCurrentFormula(mCopyMenu->currentType());
        }
    });
    connect(mCopyMenu, &FormulaCopyMenu::sigCopyRequested, this, [this](FormulaCopyMenu::CopyType chosen) {
        LocalStorage.set(kCopyTypeKey, int(chosen));
        mCopyButton->setIconChar(FormulaCopyMenu::iconForCopyType(chosen));
        copyCurrentFormula(chosen);
    });
}

void JuxFormulaRecDialog::styleCopyMenu(FormulaCopyMenu* menu, double ratio)
{
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/JuxWidget/JuxFlatButtonQss"), formulaSheet()};
    params.pixelRatio = ratio;
    JuxStyleTheme::instance()->appleStyleTo(menu, params);
}

void JuxFormulaRecDialog::onThemeChanged()
{
    refreshFormulaMenusForDpi(mPixelRatio);
}

void JuxFormulaRecDialog::refreshFormulaMenusForDpi(double ratio)
{
    if (ratio <= 0) {
        ratio = qMax(mPixelRatio, 0.01);
    }
    if (mSettingsMenu) {
        mSettingsMenu->setStyleSheet(QString());
        styleFormulaMenu(mSettingsMenu, ratio);
        mSettingsMenu->adjustSize();
    }
    if (mCopyMenu) {
        mCopyMenu->update();
        mCopyMenu->setStyleSheet(QString());
        styleCopyMenu(mCopyMenu, ratio);
        mCopyMenu->style()->unpolish(mCopyMenu);
        mCopyMenu->style()->polish(mCopyMenu);
        mCopyMenu->resize(mCopyMenu->sizeHint());
    }
}

QString JuxFormulaRecDialog::currentLatexForFormula(int index) const
{
    if (index < 0 || index >= mRenderers.size()) {
        return {};
    }
    if (index == currentFormulaIndex() && mEditor && !mEditor->isReadOnly()) {
        return mEditor->toPlainText();
    }
    return mRenderers.at(index) ? latexForDisplay(mRenderers.at(index)->latexFormula()) : QString();
}

QStringList JuxFormulaRecDialog::selectedLatexList() const
{
    const int index = currentFormulaIndex();
    if (index >= 0 && index < mRenderers.size()) {
        const QString latex = currentLatexForFormula(index);
        return latex.trimmed().isEmpty() ? QStringList() : QStringList{latex};
    }
    QStringList all;
    for (JuxFormulaRender* renderer : mRenderers) {
        if (renderer && !renderer->latexFormula().trimmed().isEmpty()) {
            all << latexForDisplay(renderer->latexFormula());
        }
    }
    return all;
}

QString JuxFormulaRecDialog::mathDisplayMode(const QString& latex)
{
    return hasDisplayWrapper(latex.trimmed()) ? QStringLiteral("block") : QStringLiteral("inline");
}

QString JuxFormulaRecDialog::wrapTypstLikeSource(const QString& typst, const QString& source)
{
    const QString t = typst.trimmed();
    if (t.isEmpty()) {
        return {};
    }
    const QString s = source.trimmed();
    if (hasDisplayWrapper(s)) {
        return QStringLiteral("$ ") + t + QStringLiteral(" $");
    }
    if ((s.startsWith(QLatin1Char('$')) && s.endsWith(QLatin1Char('$')) &&
         !s.startsWith(QLatin1String("$$"))) ||
        (s.startsWith(QLatin1String("\\(")) && s.endsWith(QLatin1String("\\)")))) {
        return QLatin1Char('$') + t + QLatin1Char('$');
    }
    return t;
}

QString JuxFormulaRecDialog::getFormulaMathML(int index) const
{
    if (index < 0 || index >= mRenderers.size()) {
        return {};
    }
    const QString latex = currentLatexForFormula(index);
    if (latex.isEmpty()) {
        return {};
    }
    return JuxLatex2MathML::Latex2MathML(LatexConvert::stripMathDelimiters(latex), mathDisplayMode(latex));
}

bool JuxFormulaRecDialog::copyCurrentFormula(int type)
{
    if (mRenderers.isEmpty()) {
        showMessage(MessageInfo, tr("No formulas available to copy"));
        return false;
    }
    const int idx = currentFormulaIndex();
    if (type > FormulaCopyMenu::CopyTypst) {
        return true;
    }
    const bool one = idx >= 0;
    QStringList texts;
    QString joint = QStringLiteral("\n");
    QString done;
    QString failed;
    switch (type) {
    case FormulaCopyMenu::CopyLatex:
    case FormulaCopyMenu::CopyText: {
        texts = selectedLatexList();
        if (texts.isEmpty()) {
            showMessage(MessageWarning, type == FormulaCopyMenu::CopyLatex ? tr("No LaTeX code to copy")
                                                                           : tr("No plain text to copy"));
            return false;
        }
        if (type == FormulaCopyMenu::CopyLatex) {
            putTextOnClipboard(texts.join(joint));
            done = one ? tr("LaTeX formula copied") : tr("Copied %1 LaTeX formula(s)").arg(texts.size());
        } else {
            auto* mime = new QMimeData;
            mime->setText(texts.join(joint));
            QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
            done = tr("Plain text copied");
        }
        showCopySuccessMessage(done);
        return true;
    }
    case FormulaCopyMenu::CopyImage:
        if (!mDisplay) {
            return false;
        }
        if (idx >= 0 && idx < mRenderers.size()) {
            mDisplay->copySingleFormulasImageToClipboard(idx);
            showCopySuccessMessage(tr("Formula image copied"));
        } else {
            mDisplay->copyAllFormulasImageToClipboard();
            showCopySuccessMessage(tr("Copied %1 formula image(s)").arg(mRenderers.size()));
        }
        return true;
    case FormulaCopyMenu::CopyMathML: {
        const QList<int> indexes = [&] {
            QList<int> all;
            if (one) {
                all << idx;
            } else {
                for (int i = 0; i < mRenderers.size(); ++i) {
                    all << i;
                }
            }
            return all;
        }();
        for (int i : indexes) {
            const QString mathml = getFormulaMathML(i);
            if (!mathml.isEmpty()) {
                texts << mathml;
            }
        }
        joint = QStringLiteral("\n\n");
        done = one ? tr("MathML formula copied") : tr("Copied %1 MathML formula(s)");
        failed = tr("Failed to convert formula to MathML.");
        break;
    }
    case FormulaCopyMenu::CopyAsciiMath:
        for (const QString& latex : selectedLatexList()) {
            const QString ascii = LatexConvert::latexToAsciiMath(latex).trimmed();
            if (!ascii.isEmpty()) {
                texts << ascii;
            }
        }
        done = one ? tr("AsciiMath formula copied") : tr("Copied %1 AsciiMath formula(s)");
        failed = tr("Failed to convert formula to AsciiMath.");
        break;
    case FormulaCopyMenu::CopyTypst:
        for (const QString& latex : selectedLatexList()) {
            const QString typst = LatexConvert::latexToTypst(latex).trimmed();
            if (!typst.isEmpty()) {
                texts << wrapTypstLikeSource(typst, latex);
            }
        }
        done = one ? tr("Typst formula copied") : tr("Copied %1 Typst formula(s)");
        failed = tr("Failed to convert formula to Typst.");
        break;
    default:
        // Below zero: no form at all.
        return false;
    }
    if (texts.isEmpty()) {
        showMessage(MessageWarning, failed);
        return false;
    }
    putTextOnClipboard(texts.join(joint));
    showCopySuccessMessage(one ? done : done.arg(texts.size()));
    return true;
}

void JuxFormulaRecDialog::handleCopyShortcut()
{
    bool close = false;
    if (mEditor && mEditor->textCursor().hasSelection()) {
        QString text = mEditor->textCursor().selectedText();
        text.replace(QChar(0x2029), QLatin1Char('\n')).replace(QChar(0x2028), QLatin1Char('\n'));
        putTextOnClipboard(text);
        showCopySuccessMessage(tr("Selected text copied"));
        close = mCloseAfterCopySelectedText;
    } else {
        close = mCloseAfterCopyCurrentFormat;
        if (!mCopyMenu || !copyCurrentFormula(mCopyMenu->currentType())) {
            return;
        }
    }
    if (close) {
        accept();
    }
}

void JuxFormulaRecDialog::showCopySuccessMessage(const QString& text)
{
    if (!LocalStorage.get(kShowCopyToastKey, true).toBool()) {
        return;
    }
    JuxToastsMessage::Params params;
    params.type = JuxToastsMessage::ToastSuccess;
    params.text = text;
    params.displayTime = 3000;
    params.showCloseButton = true;
    auto* toast = new JuxToastsMessage(params, nullptr);
    if (windowHandle() && windowHandle()->screen()) {
        toast->setDisplayScreen(windowHandle()->screen());
    }
    connect(toast, &JuxToastsMessage::sigMessageManuallyClosed,
            &JuxFormulaRecDialog::handleCopySuccessMessageClose);
    toast->popup();
}

void JuxFormulaRecDialog::handleCopySuccessMessageClose()
{
    if (LocalStorage.get(kCopyToastDontAskKey, false).toBool()) {
        return;
    }
    QTimer::singleShot(100, qApp, &askStopCopySuccessToasts);
}

void JuxFormulaRecDialog::showCopyMenu(const QPoint& buttonOrigin)
{
    if (!mCopyMenu || !mCopyButton) {
        return;
    }
    if (mCopyMenu->isVisible() && buttonOrigin == mCopyButtonOrigin) {
        return;
    }
    mCopyButtonOrigin = buttonOrigin;
    const double r = qMax(mPixelRatio, 0.01);
    refreshFormulaMenusForDpi(r);
    const QSize s = mCopyMenu->sizeHint();
    mCopyMenu->resize(s);
    const int gap = qRound(r * 6);
    // Centred under the button, kept on the screen where the window stands at its edge; the
    // pointer still aims at the button.
    const QRect wanted(
        buttonOrigin + QPoint((mCopyButton->width() - s.width()) / 2, mCopyButton->height() + gap), s);
    mCopyMenu->move(ScreenPlacement::keptOnScreen(wanted, buttonOrigin, this));
    mCopyMenu->setPointerX(buttonOrigin.x() + mCopyButton->width() / 2 - mCopyMenu->x());
    mCopyMenu->show();
    mCopyMenu->raise();
}

void JuxFormulaRecDialog::showCopyMenu()
{
    if (mCopyButton) {
        showCopyMenu(mCopyButton->mapToGlobal(QPoint(0, 0)));
    }
}

void JuxFormulaRecDialog::scheduleHideCopyMenu()
{
    QTimer::singleShot(kCopyMenuHideDelayMs, this, [this] {
        if (mCopyMenu && mCopyMenu->isVisible() && !isCopyMenuHoverActive()) {
            mCopyMenu->hide();
        }
    });
}

bool JuxFormulaRecDialog::isCopyMenuHoverActive() const
{
    const QPoint global = QCursor::pos();
    if (mCopyButton && QRect(mCopyButtonOrigin, mCopyButton->size()).contains(global)) {
        return true;
    }
    return mCopyMenu && mCopyMenu->isVisible() &&
           mCopyMenu->rect().contains(mCopyMenu->mapFromGlobal(global));
}

void JuxFormulaRecDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        handleCopyShortcut();
        event->accept();
        return;
    }
    JuxDialog::keyPressEvent(event);
}

bool JuxFormulaRecDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (mEditor && (watched == mEditor || watched == mEditor->viewport()) &&
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        handleCopyShortcut();
        event->accept();
        return true;
    }
    if (mCopyButton && watched == mCopyButton && event->type() == QEvent::MouseMove) {
        // The move's own screen and local points give where the button is: the window's place
        // as the toolkit holds it can lag behind the window manager's.
        const auto* move = static_cast<QMouseEvent*>(event);
        showCopyMenu(move->globalPos() - move->pos());
    }
    if ((mCopyButton && watched == mCopyButton) || (mCopyMenu && watched == mCopyMenu)) {
        switch (event->type()) {
        case QEvent::Leave:
        case QEvent::HoverLeave:
            scheduleHideCopyMenu();
            break;
        default:
            break;
        }
    }
    return JuxDialog::eventFilter(watched, event);
}
