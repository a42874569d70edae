#include "formularec/JuxFormulaRecDialog.h"

#include "formularec/FixedHintJuxImageView.h"
#include "formularec/FormulaCountBadgeLabel.h"
#include "formularec/FormulaListItem.h"
#include "formularec/FormulaRecReply.h"
#include "formularec/FormulaRectApi.h"
#include "formularec/JuxFormulaDisplayWidget.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRender.h"
#include "formularec/LatexFormat.h"
#include "formularec/LatexNormalizer.h"
#include "formularec/SrcImageView.h"
#include "formularec/convert/LatexTextPasses.h"
#include "notification/JuxToastsMessage.h"
#include "utils/JuxLocalStorage.h"
#include "style/ProgramStyleSheet.h"
#include "utils/ShownText.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>

namespace {

const QString kShowOriginalKey = QStringLiteral("FormulaRec.ShowOriginalImage");
const QString kTopmostKey = QStringLiteral("FormulaRec.WindowTopmost");
// Shared by every window: a renderer's change signal must not feed back into the editor.
bool gEditingLatex = false;
// The service's error text is shown as it came, but never as a wall of text.
constexpr int kMaxMessageChars = 300;

} // namespace

QString JuxFormulaRecDialog::formulaSheet()
{
    return programStyleSheet(QStringLiteral("res/JuxFormulaRecDialog.qss"),
                             QStringLiteral(":/JuxFormulaRec/JuxFormulaRecDialog.qss"));
}

JuxFormulaRecDialog::JuxFormulaRecDialog(const Params& params, QWidget* parent)
    : JuxDialog(parent, {QStringLiteral(":/JuxWidget/JuxFlatButtonQss"), formulaSheet()})
{
    Q_UNUSED(params)
    mPixelRatio = screenRatioAt(QCursor::pos());
    refreshStyleSheet(mPixelRatio);
    initUI();
    initCopyMenu();
    initSettingsMenu();

    mOriginalBox->setChecked(LocalStorage.get(kShowOriginalKey, false).toBool());
    mSrcImagePane->setVisible(mOriginalBox->isChecked());
    connect(mOriginalBox, &QCheckBox::toggled, this, [this](bool on) {
        LocalStorage.set(kShowOriginalKey, on);
        applyOriginalImageVisibility(on, true);
        if (on) {
            fitImageToView();
        }
    });
    connect(mEditor, &QPlainTextEdit::textChanged, this, &JuxFormulaRecDialog::onLatexTextChanged);
    connect(mList, &JuxFormulaListWidget::formulaItemClicked, this, &JuxFormulaRecDialog::updateFormulaListSelection);
    connect(mList, &JuxFormulaListWidget::currentIndexChanged, this, &JuxFormulaRecDialog::updateFormulaListSelection);
    connect(mList, &JuxFormulaListWidget::deleteFormulaRequested, this, &JuxFormulaRecDialog::deleteFormula);

    mRecognizer = new FormulaRectApi(this);
    connect(mRecognizer, &JuxFormulaRecInterface::onRecognize, this, &JuxFormulaRecDialog::onRecognizeFinished);
    connect(mRecognizer, &JuxFormulaRecInterface::onError, this, &JuxFormulaRecDialog::onRecognizeError);

    auto* closeShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+W")), this);
    closeShortcut->setContext(Qt::WindowShortcut);
    connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    showTopmostButton(true);
    showMaximizeButton(true);
    setTopmost(LocalStorage.get(kTopmostKey, true).toBool(), false);
    connect(this, &JuxDialog::sigTopmostChanged, this, [](bool topmost) {
        LocalStorage.set(kTopmostKey, topmost);
        LocalStorage.save();
    });

    if (layout()) {
        layout()->activate();
    }
    setMinimumSize(minimumDialogSize(originalShown()));
    resize(defaultDialogSize(originalShown()));
    resetContentSplitterSizes();
    enableSizeAdjustment(true);
}

JuxFormulaRecDialog::~JuxFormulaRecDialog()
{
    if (mOriginalBox) {
        LocalStorage.set(kShowOriginalKey, mOriginalBox->isChecked());
    }
    mRenderers.clear();
    mSourceImage = QImage();
}

void JuxFormulaRecDialog::clearRenderers()
{
    qDeleteAll(mRenderers);
    mRenderers.clear();
}

void JuxFormulaRecDialog::recognize(const QImage& image)
{
    if (mCloseOtherWindowsOnNewRecognition) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* other = qobject_cast<JuxFormulaRecDialog*>(widget);
            if (other && other != this) {
                other->close();
            }
        }
    }
    mDisplay->clearFormulas();
    {
        const QSignalBlocker blocker(mEditor);
        mEditor->clear();
    }
    mList->setFormulas({});
    clearRenderers();
    mSourceImage = image;
    mViewOriginal->setImage(image);
    setLoadingIndicator(true);
    mRecognizer->recognize(image);
}

void JuxFormulaRecDialog::onRecognizeFinished(const QStringList& results)
{
    setLoadingIndicator(false);
    mList->setFormulas({});
    mDisplay->clearFormulas();
    clearRenderers();
    int dropped = 0;
    const QStringList sources = FormulaRecReply::typesettable(results, &dropped);
    if (dropped > 0) {
        qWarning() << "[JuxFormulaRecDialog::onRecognizeFinished] formulas left out:" << dropped << "of"
                   << results.size();
    }
    for (const QString& source : sources) {
        auto* renderer = new JuxFormulaRender(this, QString());
        renderer->setPixelRatio(mPixelRatio);
        if (!renderer->setLatexFormula(source)) {
            delete renderer;
            continue;
        }
        connect(renderer, &JuxFormulaRender::sigLatexFormulaChanged, this, &JuxFormulaRecDialog::onFormulaRenderChanged);
        mRenderers.append(renderer);
    }
    if (mRenderers.isEmpty()) {
        showNoFormulaPage();
        return;
    }
    hideNoFormulaPage();
    mDisplay->NewDisplayWidget(mRenderers);
    mList->setPixelRatio(mPixelRatio);
    mList->setFormulas(mRenderers);
    refreshLatexEditorText();
    updateFormulaCount();
    resetContentSplitterSizes();
    if (originalShown() && mSrcImagePane->isVisible() && !mSourceImage.isNull()) {
        fitImageToView();
    }
    if (LocalStorage.get(QStringLiteral("FormulaRec.CloseSourcePinAfterRecognition"), false).toBool()) {
        emit sigCloseSourcePinRequested();
    }
}

void JuxFormulaRecDialog::onRecognizeError(const QString& error)
{
    setLoadingIndicator(false);
    QString text = error.simplified();
    if (text.size() > kMaxMessageChars) {
        text = text.left(kMaxMessageChars - 1) + QChar(0x2026);
    }
    showMessage(MessageError, text);
    emit sigRecognizeFailed(error);
}

void JuxFormulaRecDialog::showMessage(MessageType type, const QString& text)
{
    JuxToastsMessage::Params params;
    params.type = (type >= MessageInfo && type <= MessageError) ? int(type) : int(JuxToastsMessage::ToastSuccess);
    params.text = text;
    // A failure with its reason and file takes longer to read.
    params.displayTime = type == MessageError ? 8000 : 3000;
    params.showCloseButton = type == MessageError;
    auto* toast = new JuxToastsMessage(params, this);
    // Plain text whatever the service sent.
    for (QLabel* label : toast->findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
    toast->popup();
}

QString JuxFormulaRecDialog::latexForRender(const QString& latex) const
{
    QString text = LatexConvert::stripMathDelimiters(latex);
    if (mRemoveSpaces) {
        text = normalizeLatexSpaces(text);
    }
    return text.trimmed();
}

QString JuxFormulaRecDialog::latexForDisplay(const QString& latex) const
{
    return wrapLatex(latexForRender(latex), mLatexFormat);
}

int JuxFormulaRecDialog::currentFormulaIndex() const
{
    return mList && mList->currentRow() > 0 ? mList->currentRow() - 1 : -1;
}

void JuxFormulaRecDialog::refreshLatexEditorText()
{
    if (!mEditor) {
        return;
    }
    const int i = currentFormulaIndex();
    QString text;
    if (i >= 0 && i < mRenderers.size()) {
        text = latexForDisplay(mRenderers.at(i)->latexFormula());
        mEditor->setReadOnly(false);
    } else {
        QStringList all;
        for (JuxFormulaRender* renderer : qAsConst(mRenderers)) {
            if (!renderer->latexFormula().trimmed().isEmpty()) {
                all << latexForDisplay(renderer->latexFormula());
            }
        }
        text = all.join(QLatin1Char('\n'));
        mEditor->setReadOnly(true);
    }
    {
        const QSignalBlocker blocker(mEditor);
        // The service's LaTeX, laid out whole: a long line must not hold the window up.
        mEditor->setWordWrapMode(ShownText::wrapModeFor(text));
        mEditor->setPlainText(text);
    }
    if (mSplitter) {
        updateLatexPaneMinimums();
    }
    setLatexEditorInvalid(false);
}

void JuxFormulaRecDialog::setLatexEditorInvalid(bool invalid)
{
    const bool changed = !mLatexErrorLabel || mLatexErrorLabel->isVisibleTo(this) != invalid;
    mLatexEditorFrame->setProperty("invalid", invalid);
    if (changed) {
        mLatexEditorFrame->style()->unpolish(mLatexEditorFrame);
        mLatexEditorFrame->style()->polish(mLatexEditorFrame);
        mLatexEditorFrame->update();
    }
    if (mLatexErrorLabel) {
        mLatexErrorLabel->setFixedHeight(invalid ? qRound(20 * mPixelRatio) : 0);
        mLatexErrorLabel->setVisible(invalid);
    }
    if (changed) {
        if (mLatexFrame->layout()) {
            mLatexFrame->layout()->activate();
        }
        mSplitter2->updateGeometry();
        mSplitter2->update();
    }
}

void JuxFormulaRecDialog::updateFormulaListSelection(int index)
{
    for (int r = 0; r < mList->count(); ++r) {
        const bool selected = r == index + 1;
        mList->item(r)->setSelected(selected);
        if (selected) {
            const QSignalBlocker blocker(mList);
            mList->setCurrentRow(r);
        }
        if (FormulaListItem* widget = mList->rowWidget(r)) {
            widget->setSelected(selected);
        }
    }
    if (index != -1) {
        mDisplay->showFormulaAtIndex(index);
        if (index >= 0 && index < mRenderers.size()) {
            mEditor->setReadOnly(false);
            refreshLatexEditorText();
        }
        return;
    }
    mDisplay->showAllFormulas();
    mEditor->setReadOnly(true);
    refreshLatexEditorText();
}

void JuxFormulaRecDialog::onLatexTextChanged()
{
    if (gEditingLatex) {
        return;
    }
    const int i = currentFormulaIndex();
    if (i < 0 || i >= mRenderers.size()) {
        return;
    }
    const QString text = latexForRender(mEditor->toPlainText());
    if (text == mRenderers.at(i)->latexFormula()) {
        setLatexEditorInvalid(false);
        return;
    }
    gEditingLatex = true;
    if (mRenderers.at(i)->setLatexFormula(text)) {
        setLatexEditorInvalid(false);
        const int current = currentFormulaIndex();
        if (current >= 0 && current < mRenderers.size()) {
            mDisplay->showFormulaAtIndex(current);
        }
    } else {
        setLatexEditorInvalid(true);
    }
    gEditingLatex = false;
}

void JuxFormulaRecDialog::onFormulaRenderChanged()
{
    auto* renderer = qobject_cast<JuxFormulaRender*>(sender());
    if (!renderer) {
        return;
    }
    mDisplay->updateFormulaItem(renderer);
    mList->refreshFormulaRow(renderer);
}

void JuxFormulaRecDialog::deleteFormula(int index)
{
    if (index < 0 || index >= mRenderers.size() || !mRenderers.at(index)) {
        return;
    }
    JuxFormulaRender* renderer = mRenderers.takeAt(index);
    mDisplay->deleteFormulaItemAtIndex(index);
    mList->removeFormulaAt(index);
    renderer->deleteLater();
    updateFormulaListSelection(index - 1);
    if (FormulaListItem* all = mList->rowWidget(0)) {
        all->setTitle(tr("All Formula"));
    }
    updateFormulaCount();
    resetContentSplitterSizes();
}

void JuxFormulaRecDialog::updateFormulaCount()
{
    mCountBadge->setText(QString::number(mRenderers.size()));
    const bool several = mRenderers.size() >= 2;
    mCountBadge->setVisible(several);
    mListTitle->setVisible(several);
    mList->setVisible(several);
    mListPane->setVisible(several);
}

void JuxFormulaRecDialog::fitImageToView()
{
    if (!mSourceImage.isNull()) {
        mViewOriginal->fitInView(true);
    }
}
