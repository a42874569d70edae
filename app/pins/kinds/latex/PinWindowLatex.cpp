#include "pins/kinds/latex/PinWindowLatex.h"

#include "base/seams/NotificationSeam.h"
#include "formularec/FormulaPrivateFolder.h"
#include "formularec/JuxFormulaRender.h"
#include "formularec/JuxLatex2MathML.h"
#include "notification/JuxToastsMessage.h"
#include "pins/kinds/latex/FormulaDelimiters.h"
#include "pins/kinds/latex/PinGraphicsLatexItem.h"
#include "saving/ClipboardUtils.h"
#include "style/PixelRatio.h"
#include "utils/LogSafe.h"
#include "widget/DialogUtils.h"
#include "widget/LanguageRemade.h"
#include "widget/SaveFileFormatDialog.h"

#include <QAction>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include <cmath>
#include <memory>

namespace PinWindowLatexDetail {

// The folder of the Word document, made on first use and kept for the process: the next export
// writes over the same "formula.docx".
QString& wordFolder()
{
    static QString folder;
    return folder;
}

void toast(int kind, const QString& text, int displayMs)
{
    NotificationSeam::current().showToast(kind, text, displayMs);
}

} // namespace PinWindowLatexDetail

PinWindowKind PinWindowLatex::makeKind()
{
    PinWindowKind kind;
    kind.name = QStringLiteral("Latex");
    kind.typeFlag = 16;
    kind.priority = 3.0;
    kind.fromMimeData = [](const QMimeData* mime) -> PinWindow* { return fromQMimeData(mime); };
    kind.fromDataItem = [](PinDataItem& item) -> PinWindow* { return fromDataItem(item); };
    // The text the clipboard road made a formula of: a formula pin keeps no other sign of its kind.
    kind.ownsDataFile = [](const PinWindowData& data, const QString&) {
        const QVariant text = data.value(QStringLiteral("MimeText"));
        return text.type() == QVariant::String && takesFormula(text.toString());
    };
    return kind;
}

bool PinWindowLatex::takesFormula(const QString& text)
{
    if (text.isEmpty() || text.size() >= kMaxFormulaLength || !JuxLatex2MathML::isLatexLike(text)) {
        return false;
    }
    JuxFormulaRender probe;
    if (!probe.setLatexFormula(stripFormulaDelimiters(text)) || !probe.getTeXRender()) {
        qInfo() << "[PinWindowLatex::takesFormula] The renderer refused the formula, characters:" << text.size();
        return false;
    }
    return true;
}

PinWindowLatex* PinWindowLatex::fromQMimeData(const QMimeData* mime)
{
    if (!mime || (!mime->hasText() && !mime->hasHtml())) {
        return nullptr;
    }
    const QString text = mime->hasText() ? mime->text() : QString();
    const QString html = mime->hasHtml() ? mime->html() : QString();
    if (!takesFormula(text)) {
        return nullptr;
    }
    auto* pin = new PinWindowLatex(html, text);
    if (!pin->initError().isEmpty()) {
        qWarning().noquote() << "[PinWindowLatex::fromQMimeData]" << pin->initError();
        delete pin;
        return nullptr;
    }
    return pin;
}

PinWindow* PinWindowLatex::fromDataItem(PinDataItem& item)
{
    auto* pin = new PinWindowLatex();
    pin->initFromDataItem(item);
    if (pin->initError().isEmpty()) {
        pin->buildFormula();
        if (pin->initError().isEmpty()) {
            pin->afterRestoreFromDataItem();
        }
    }
    return finishRestore(pin, item);
}

PinWindowLatex::PinWindowLatex(const QString& html, const QString& text)
{
    if (html.isEmpty()) {
        data.remove(QStringLiteral("MimeHtml"));
    } else {
        data.setValue(QStringLiteral("MimeHtml"), html);
    }
    setMimeText(text);
    buildFormula();
}

PinWindowLatex::~PinWindowLatex() = default;

void PinWindowLatex::buildFormula()
{
    const QVariant stored = data.value(QStringLiteral("MimeText"));
    // A data file from elsewhere may hold anything here: only text the clipboard road would take.
    const QString text = stored.type() == QVariant::String ? stored.toString() : QString();
    dataItem.setType(kindName());
    if (text.isEmpty() || text.size() >= kMaxFormulaLength) {
        setInitError(QStringLiteral("formula text missing or too long"), false);
        return;
    }
    // The renderer would draw the dollar signs themselves.
    auto render = std::make_unique<JuxFormulaRender>();
    if (!render->setLatexFormula(stripFormulaDelimiters(text))) {
        setInitError(QStringLiteral("setLatexFormula failed"), false);
        return;
    }
    if (!render->getTeXRender()) {
        setInitError(QStringLiteral("TeXRender creation failed"), false);
        return;
    }
    mRender = render.release();
    mRender->setParent(this);
    mFormulaItem = new PinGraphicsLatexItem(mRender);
    double ratio = getPixelRatio(static_cast<const QWidget*>(this));
    if (!std::isfinite(ratio) || ratio <= 0.0) {
        ratio = 1.0;
    }
    mFormulaItem->setScale(ratio);
    const QSizeF formula = mFormulaItem->boundingRect().size() * ratio;
    const double margin = kMargin * ratio;
    const QSize content = QSizeF(formula.width() + 2 * margin, formula.height() + 2 * margin).toSize();
    mFormulaItem->setPos(margin, margin);
    if (hasSrcGeometry()) {
        setSrcSize(content);
    } else {
        initFromContentSize(content, nullptr);
    }
    if (scene()) {
        scene()->addItem(mFormulaItem);
        scene()->setBackgroundBrush(Qt::white);
    }
}

QMimeData* PinWindowLatex::getSpecificMimeData(const QPixmap* exported)
{
    Q_UNUSED(exported);
    auto* mime = new QMimeData;
    if (!mRender) {
        return mime;
    }
    // The text as it was copied; the renderer holds it without delimiters and spaces.
    const QString text = mimeText();
    mime->setText(text);
    mime->setHtml(QStringLiteral("<latex>%1</latex>").arg(text.toHtmlEscaped()));
    return mime;
}

QString PinWindowLatex::formulaForConversion(QString* mode) const
{
    bool inlineFormula = false;
    const QString latex = stripFormulaDelimiters(mimeText(), &inlineFormula);
    *mode = inlineFormula ? QStringLiteral("inline") : QStringLiteral("block");
    return latex;
}

void PinWindowLatex::addKindMenuItems(QMenu* menu)
{
    const auto make = [this](QPointer<QAction>& action, const QString& text, void (PinWindowLatex::*slot)()) {
        if (!action) {
            action = new QAction(text, this);
            LanguageRemade::mark(action);
            connect(action, &QAction::triggered, this, slot);
        }
        return action.data();
    };
    const QList<QAction*> entries{
        make(mActionSaveSvg, tr("Save as SVG"), &PinWindowLatex::saveAsSvg),
        make(mActionCopyMathML, tr("Copy as MathML formula"), &PinWindowLatex::copyAsMathML),
        make(mActionCopyLatex, tr("Copy as Latex Code"), &PinWindowLatex::copyPlainText),
        make(mActionOpenWord, tr("Open Word Document"), &PinWindowLatex::openWordDocument),
    };
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    menu->insertActions(first, entries);
    menu->addSeparator();
}

void PinWindowLatex::copyAsMathML()
{
    if (!mRender) {
        return;
    }
    QString mode;
    const QString mathml = JuxLatex2MathML::Latex2MathML(formulaForConversion(&mode), mode);
    if (!mathml.isEmpty()) {
        ClipboardUtils::ClipSetText(mathml);
    }
}

QString PinWindowLatex::wordDocumentPath()
{
    const QString folder = FormulaPrivateFolder::reuse(&PinWindowLatexDetail::wordFolder());
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("formula.docx"));
}

void PinWindowLatex::openWordDocument()
{
    if (!mRender) {
        return;
    }
    QString mode;
    const QString mathml = JuxLatex2MathML::Latex2MathML(formulaForConversion(&mode), mode);
    if (mathml.isEmpty()) {
        PinWindowLatexDetail::toast(JuxToastsMessage::ToastWarning, tr("Failed to convert LaTeX to MathML"),
                                    3000);
        return;
    }
    const QString omml = JuxLatex2MathML::MathML2OMML(mathml);
    if (omml.isEmpty()) {
        PinWindowLatexDetail::toast(JuxToastsMessage::ToastWarning, tr("Failed to convert MathML to OMML"),
                                    3000);
        return;
    }
    const QString path = wordDocumentPath();
    if (path.isEmpty() || !JuxLatex2MathML::OMML2Docx({omml}, path)) {
        PinWindowLatexDetail::toast(JuxToastsMessage::ToastError, tr("Failed to create Word document"), 3000);
        return;
    }
    PinWindowLatexDetail::toast(JuxToastsMessage::ToastSuccess,
                                tr("Formula generated successfully, opening document..."), 2000);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        PinWindowLatexDetail::toast(JuxToastsMessage::ToastWarning,
                                    tr("Document saved to temp directory, but failed to open automatically"),
                                    3000);
    }
}

bool PinWindowLatex::writeSvg(const QString& path) const
{
    if (!mRender || !mRender->renderToSvg(path)) {
        return false;
    }
    const QFileInfo written(path);
    return written.isFile() && written.size() > 0;
}

void PinWindowLatex::saveAsSvg()
{
    if (!mRender) {
        return;
    }
    const QString proposed =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/formula_") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral(".svg");
    // Only SVG is written: any other name gets its suffix.
    const QString path = GetSaveFileWithFormatByDialog(nullptr, tr("Save Formula as SVG"), proposed,
                                                       {tr("SVG Files (*.svg)")}, 0)
                             .path;
    if (path.isEmpty()) {
        return;
    }
    if (!writeSvg(path)) {
        qWarning().noquote() << "[PinWindowLatex::saveAsSvg] Not written:" << describePathForLog(path);
        PinWindowLatexDetail::toast(JuxToastsMessage::ToastError, tr("Failed to save SVG file"), 3000);
        return;
    }
    PinWindowLatexDetail::toast(JuxToastsMessage::ToastSuccess,
                                tr("SVG saved successfully: %1").arg(QFileInfo(path).fileName()), 2000);
}
