// The formula window's widget tree, its pages and its size rules.
#include "formularec/FixedHintJuxImageView.h"
#include "formularec/FormulaCopyMenu.h"
#include "formularec/FormulaCountBadgeLabel.h"
#include "formularec/JuxFormulaDisplayWidget.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/LatexFormat.h"
#include "formularec/SrcImageView.h"
#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "widget/ButtonRowFitter.h"
#include "widget/DpiAwareCursor.h"
#include "widget/JuxFlatButton.h"
#include "widget/RotatingLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMargins>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>
#include <QtMath>

namespace {

constexpr int kUnbounded = 16777215;

QFrame* styledFrame(const QString& name, QWidget* parent = nullptr)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAttribute(Qt::WA_StyledBackground);
    return frame;
}

QWidget* namedWidget(const QString& name, bool styled, QWidget* parent = nullptr)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    if (styled) {
        widget->setAttribute(Qt::WA_StyledBackground);
    }
    return widget;
}

QSize limitedToScreen(QSize size)
{
    if (const QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    return size;
}

} // namespace

int JuxFormulaRecDialog::S(double n) const
{
    return qRound(n * qMax(mPixelRatio, 0.01));
}

int JuxFormulaRecDialog::sourceViewMinimumWidth() const
{
    // The pane's frame keeps S(4) on either side of the picture.
    return originalShown() ? qMax(0, paneS(200, Qt::Horizontal) - 2 * S(4)) : 0;
}

QSizeF JuxFormulaRecDialog::paneScale() const
{
    // On a screen smaller than the panes' planned sizes (a small screen at a high ratio), the
    // panes share what there is, down to a quarter of their size, instead of running past the window.
    const QScreen* screen = QGuiApplication::screenAt(isVisible() ? frameGeometry().center() : QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    auto* row = findChild<QWidget*>(QStringLiteral("formulaContentRowWidget"));
    if (!screen || !row || !mMainWidget || !mMainWidget->isVisible() || row->width() <= 0) {
        return QSizeF(1, 1);
    }
    // Around the panes: the window's frame, title and action row as laid out. No layout is asked
    // for its hint here: asked while the panes change, it answers from before the change.
    const QSize room = screen->availableGeometry().size() - (size() - row->size());
    const bool listShown = mListPane && mListPane->isVisibleTo(this);
    // What scales are the panes; the gaps and splitter handles between them stay.
    const double wide = S((listShown ? 220 : 0) + 300 + (originalShown() ? 200 : 0));
    const int wideFixed = S(listShown ? 10 : 0) + (originalShown() ? 2 * S(17) : 0);
    const double high = S(2 * kPaneMinimumHeight);
    const int highFixed = 2 * S(17) + 2 * S(4);
    return QSizeF(qBound(0.25, (room.width() - wideFixed) / wide, 1.0),
                  qBound(0.25, (room.height() - highFixed) / high, 1.0));
}

int JuxFormulaRecDialog::listHeaderWidth() const
{
    // The list's title and count whole, inside the list's frame.
    return mListTitle->minimumSizeHint().width() + mCountBadge->width() + S(8) + 2 * S(10) + 2 * mList->spacing();
}

int JuxFormulaRecDialog::paneS(double n, Qt::Orientation along) const
{
    const QSizeF scale = paneScale();
    return S(n * (along == Qt::Horizontal ? scale.width() : scale.height()));
}

QSize JuxFormulaRecDialog::defaultDialogSize(bool showOriginal) const
{
    return limitedToScreen(QSize(S(showOriginal ? 1310 : 1080), S(690)));
}

QSize JuxFormulaRecDialog::minimumDialogSize(bool showOriginal) const
{
    const bool listShown = mListPane && mListPane->isVisibleTo(this);
    const QSize planned(S((listShown ? 230 : 0) + (showOriginal ? 549 : 332)), S(480));
    // Never below what the panes and the action row need, whatever the language and the ratio:
    // smaller, the buttons and the panes were cut and the editor ran into the pictures.
    return limitedToScreen(planned.expandedTo(minimumSizeHint()));
}

QSize JuxFormulaRecDialog::loadingSize() const
{
    // A fixed size: larger than a small screen, the window manager could not fit it either.
    return limitedToScreen(QSize(S(1080), S(690)));
}

bool JuxFormulaRecDialog::originalShown() const
{
    return mOriginalBox && mOriginalBox->isChecked();
}

void JuxFormulaRecDialog::initUI()
{
    auto* body = namedWidget(QStringLiteral("formulaRecBodyWidget"), true);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    auto* stack = namedWidget(QStringLiteral("formulaRecStackWidget"), false, body);
    auto* stackLayout = new QHBoxLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    stackLayout->setSpacing(0);
    bodyLayout->addWidget(stack);
    stackLayout->addWidget(setupResultsPage(stack));
    stackLayout->addWidget(setupLoadingWidget(stack));
    stackLayout->addWidget(setupNoFormulaWidget(stack));
    setWindowTitle(tr("Formula Recognition"));
    setTitleIconChar(QChar(0xE6AC));
    setMainWidget(body);

    mList->setPixelRatio(mPixelRatio);
    for (JuxImageView* view : {static_cast<JuxImageView*>(mLoadingImageView), static_cast<JuxImageView*>(mViewOriginal)}) {
        view->setPixelRatio(mPixelRatio);
        view->setViewBorderMargin(qMax(1, qRound(mPixelRatio)));
        view->setDotBackgroundEnabled(true);
        view->setDragMode(QGraphicsView::ScrollHandDrag);
    }
    updateErrorPageIconSize();
}

QWidget* JuxFormulaRecDialog::setupResultsPage(QWidget* parent)
{
    mMainWidget = namedWidget(QStringLiteral("mainWidget"), true, parent);
    auto* layout = new QVBoxLayout(mMainWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(S(16));

    auto* actionRow = namedWidget(QStringLiteral("formulaActionRowWidget"), false, mMainWidget);
    auto* actionLayout = new QHBoxLayout(actionRow);
    actionLayout->setContentsMargins(0, 0, 0, 0);
    actionLayout->setSpacing(S(8));
    mCopyButton = new JuxFlatButton(FormulaCopyMenu::iconForCopyType(FormulaCopyMenu::CopyLatex), tr("Copy"), actionRow);
    mCopyButton->setObjectName(QStringLiteral("btnFormulaCopy"));
    mCopyButton->setPrimary(true);
    mCopyButton->setFocusPolicy(Qt::NoFocus);
    mCopyButton->setPixelRatio(mPixelRatio);
    actionLayout->addWidget(mCopyButton);
    const auto addActionButton = [&](ushort glyph, const QString& text, const char* name) {
        auto* button = new JuxFlatButton(QChar(glyph), text, actionRow);
        button->setObjectName(QString::fromLatin1(name));
        button->setPrimary(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setPixelRatio(mPixelRatio);
        actionLayout->addWidget(button);
        return button;
    };
    mSaveButton = addActionButton(0xE61D, tr("Save"), "btnFormulaSave");
    connect(mSaveButton, &JuxFlatButton::clicked, this, &JuxFormulaRecDialog::saveFormulaFile);
    mOpenDocxButton = addActionButton(0xE6BB, tr("Open in Word"), "btnFormulaOpenDocx");
    connect(mOpenDocxButton, &JuxFlatButton::clicked, this, &JuxFormulaRecDialog::openDocx);
    mSettingsButton = addActionButton(0xE695, tr("Settings"), "btnFormulaSettings");
    actionLayout->addStretch(1);
    mOriginalBox = new QCheckBox(tr("Show original image"), actionRow);
    mOriginalBox->setObjectName(QStringLiteral("cBoxOriginal"));
    mOriginalBox->setFocusPolicy(Qt::NoFocus);
    actionLayout->addWidget(mOriginalBox);
    new ButtonRowFitter(actionRow, {mCopyButton, mSaveButton, mOpenDocxButton, mSettingsButton});
    layout->addWidget(actionRow);

    auto* contentRow = namedWidget(QStringLiteral("formulaContentRowWidget"), false, mMainWidget);
    auto* contentLayout = new QHBoxLayout(contentRow);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(S(10));
    layout->addWidget(contentRow, 1);

    mListPane = namedWidget(QStringLiteral("widget_4"), false, contentRow);
    mListPane->setFixedWidth(S(220));
    auto* paneLayout = new QVBoxLayout(mListPane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(S(6));
    auto* listFrame = styledFrame(QStringLiteral("formulaListFrame"), mListPane);
    auto* listLayout = new QVBoxLayout(listFrame);
    listLayout->setContentsMargins(S(10), S(10), S(10), S(10));
    listLayout->setSpacing(S(8));
    mList = new JuxFormulaListWidget(listFrame);
    mList->setObjectName(QStringLiteral("listFormula"));
    mList->setMinimumWidth(0);
    mList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(mList->spacing(), 0, mList->spacing(), 0);
    header->setSpacing(S(8));
    mListTitle = new QLabel(tr("Formula List"), listFrame);
    mListTitle->setObjectName(QStringLiteral("label_4"));
    mCountBadge = new FormulaCountBadgeLabel(listFrame);
    mCountBadge->setObjectName(QStringLiteral("formulaCountBadge"));
    mCountBadge->setText(QStringLiteral("0"));
    mCountBadge->setAlignment(Qt::AlignCenter);
    updateFormulaCountBadgeShape();
    header->addWidget(mListTitle);
    header->addStretch(1);
    header->addWidget(mCountBadge);
    listLayout->addLayout(header);
    listLayout->addWidget(mList, 1);
    paneLayout->addWidget(listFrame, 1);
    contentLayout->addWidget(mListPane, 0);

    mSplitter = new QSplitter(Qt::Horizontal, contentRow);
    mSplitter->setObjectName(QStringLiteral("splitter"));
    mSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mSplitter->setHandleWidth(S(17));
    mMidWidget = namedWidget(QStringLiteral("midWidget"), false);
    mMidWidget->setMinimumWidth(S(300));
    auto* midLayout = new QVBoxLayout(mMidWidget);
    midLayout->setContentsMargins(0, 0, 0, 0);
    midLayout->setSpacing(0);
    mSplitter2 = new QSplitter(Qt::Vertical, mMidWidget);
    mSplitter2->setObjectName(QStringLiteral("splitter_2"));
    mSplitter2->setHandleWidth(S(17));
    mSplitter2->addWidget(setupLatexPane());
    mSplitter2->addWidget(setupFormulaImagePane());
    mSplitter2->setChildrenCollapsible(false);
    mSplitter2->setSizes({S(200), S(200)});
    JuxWidget::RefreshSplitterHandles(mSplitter2, mPixelRatio);
    midLayout->addWidget(mSplitter2);

    mSrcImagePane = namedWidget(QStringLiteral("widSrcImg"), false);
    hiddenCaption(QStringLiteral("label"), tr("Original image:"), mSrcImagePane);
    auto* srcLayout = new QVBoxLayout(mSrcImagePane);
    srcLayout->setContentsMargins(0, 0, 0, 0);
    srcLayout->setSpacing(0);
    auto* srcFrame = styledFrame(QStringLiteral("sourceImageFrame"), mSrcImagePane);
    auto* srcFrameLayout = new QVBoxLayout(srcFrame);
    srcFrameLayout->setContentsMargins(S(4), S(4), S(4), S(4));
    srcFrameLayout->setSpacing(0);
    mViewOriginal = new SrcImageView(srcFrame);
    mViewOriginal->setObjectName(QStringLiteral("viewOriginal"));
    mViewOriginal->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    srcFrameLayout->addWidget(mViewOriginal, 1);
    srcLayout->addWidget(srcFrame, 1);

    mSplitter->addWidget(mMidWidget);
    mSplitter->addWidget(mSrcImagePane);
    mSplitter->setChildrenCollapsible(false);
    mSplitter->setStretchFactor(0, 1);
    mSplitter->setStretchFactor(1, 0);
    JuxWidget::RefreshSplitterHandles(mSplitter, mPixelRatio);
    contentLayout->addWidget(mSplitter, 1);
    return mMainWidget;
}

QLabel* JuxFormulaRecDialog::hiddenCaption(const QString& name, const QString& text, QWidget* parent)
{
    // Kept out of the layouts and hidden: the pane's caption for style sheets that show it.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

QWidget* JuxFormulaRecDialog::setupLatexPane()
{
    mLatexFrame = styledFrame(QStringLiteral("latexFrame"));
    mLatexFrame->setMinimumHeight(S(kPaneMinimumHeight));
    auto* layout = new QVBoxLayout(mLatexFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(S(6));
    mLatexEditorFrame = styledFrame(QStringLiteral("latexEditorFrame"), mLatexFrame);
    auto* editorLayout = new QVBoxLayout(mLatexEditorFrame);
    editorLayout->setContentsMargins(S(16), S(16), S(16), S(8));
    editorLayout->setSpacing(0);
    mEditor = new QPlainTextEdit(mLatexEditorFrame);
    mEditor->setObjectName(QStringLiteral("edtLatexText"));
    mEditor->setWordWrapMode(QTextOption::WrapAnywhere);
    mEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mEditor->setMinimumSize(S(200), 0);
    editorLayout->addWidget(mEditor);
    // The field's lines wrap anew as its width changes: its room for the first formula follows.
    connect(mEditor->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
        if (mSplitter) {
            updateLatexPaneMinimums();
        }
    });
    layout->addWidget(mLatexEditorFrame, 1);
    mLatexErrorLabel = new QLabel(tr("LaTeX parsing failed. Please revise it."), mLatexFrame);
    mLatexErrorLabel->setObjectName(QStringLiteral("latexErrorLabel"));
    mLatexErrorLabel->setAlignment(Qt::AlignCenter);
    mLatexErrorLabel->setFixedHeight(0);
    mLatexErrorLabel->hide();
    layout->addWidget(mLatexErrorLabel);
    return mLatexFrame;
}

QWidget* JuxFormulaRecDialog::setupFormulaImagePane()
{
    auto* frame = styledFrame(QStringLiteral("formulaImageFrame"));
    hiddenCaption(QStringLiteral("label_2"), tr("Formula Image:"), frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(S(4), S(4), S(4), S(4));
    layout->setSpacing(0);
    mDisplay = new JuxFormulaDisplayWidget(frame);
    mDisplay->setObjectName(QStringLiteral("graphicsView"));
    mDisplay->setMinimumHeight(S(kPaneMinimumHeight));
    layout->addWidget(mDisplay, 1);
    return frame;
}

QWidget* JuxFormulaRecDialog::setupLoadingWidget(QWidget* parent)
{
    mLoadingWidget = namedWidget(QStringLiteral("loadingWidget"), true, parent);
    mLoadingWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(mLoadingWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(S(16));
    auto* outer = namedWidget(QStringLiteral("loadingStatusOuterWidget"), false, mLoadingWidget);
    auto* outerLayout = new QHBoxLayout(outer);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);
    auto* block = namedWidget(QStringLiteral("loadingStatusBlock"), false, outer);
    auto* blockLayout = new QHBoxLayout(block);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->setSpacing(S(8));
    mLoadingIcon = new RotatingLabel(block);
    mLoadingIcon->setObjectName(QStringLiteral("loadingIconLabel"));
    mLoadingIcon->setAlignment(Qt::AlignCenter);
    mLoadingIcon->setFixedSize(S(24), S(24));
    const QPixmap ball(QStringLiteral(":/JuxFormulaRec/transBall"));
    if (!ball.isNull()) {
        mLoadingIcon->setPixmap(ball.scaled(S(24), S(24), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    auto* text = new QLabel(tr("Recognizing formula, please wait..."), block);
    text->setObjectName(QStringLiteral("loadingTextLabel"));
    blockLayout->addWidget(mLoadingIcon, 0, Qt::AlignVCenter);
    blockLayout->addWidget(text, 0, Qt::AlignVCenter);
    outerLayout->addStretch(1);
    outerLayout->addWidget(block, 0, Qt::AlignCenter);
    outerLayout->addStretch(1);
    layout->addWidget(outer);

    auto* imageFrame = styledFrame(QStringLiteral("loadingImageFrame"), mLoadingWidget);
    imageFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* imageLayout = new QVBoxLayout(imageFrame);
    imageLayout->setContentsMargins(S(4), S(4), S(4), S(4));
    imageLayout->setSpacing(0);
    mLoadingImageView = new FixedHintJuxImageView(mPixelRatio, imageFrame);
    mLoadingImageView->setObjectName(QStringLiteral("loadingImageView"));
    mLoadingImageView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    mLoadingImageView->setMinimumSize(0, 0);
    imageLayout->addWidget(mLoadingImageView, 1);
    layout->addWidget(imageFrame, 1);

    mLoadingAnimation = mLoadingIcon->makeTurningAnimation(this);
    mLoadingWidget->hide();
    return mLoadingWidget;
}

QWidget* JuxFormulaRecDialog::setupNoFormulaWidget(QWidget* parent)
{
    mNoFormulaWidget = namedWidget(QStringLiteral("noFormulaWidget"), true, parent);
    auto* layout = new QVBoxLayout(mNoFormulaWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(S(20));
    mNoFormulaIcon = new QLabel(mNoFormulaWidget);
    mNoFormulaIcon->setObjectName(QStringLiteral("noFormulaIconLabel"));
    mNoFormulaIcon->setAlignment(Qt::AlignCenter);
    mNoFormulaText = new QLabel(tr("No formula was recognized"), mNoFormulaWidget);
    mNoFormulaText->setObjectName(QStringLiteral("noFormulaTextLabel"));
    mNoFormulaText->setAlignment(Qt::AlignCenter);
    mNoFormulaCloseButton = new QPushButton(tr("Close"), mNoFormulaWidget);
    mNoFormulaCloseButton->setObjectName(QStringLiteral("noFormulaCloseButton"));
    connect(mNoFormulaCloseButton, &QPushButton::clicked, this, &QWidget::close);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(mNoFormulaCloseButton);
    buttonRow->addStretch(1);
    layout->addStretch(1);
    layout->addWidget(mNoFormulaIcon, 0, Qt::AlignHCenter);
    layout->addWidget(mNoFormulaText, 0, Qt::AlignHCenter);
    layout->addLayout(buttonRow);
    layout->addStretch(1);
    mNoFormulaWidget->hide();
    return mNoFormulaWidget;
}

void JuxFormulaRecDialog::updateErrorPageIconSize()
{
    if (!mNoFormulaIcon || !mNoFormulaText) {
        return;
    }
    const int icon = qBound(64, qRound(128 * mPixelRatio), 256);
    const int text = qBound(12, qRound(14 * mPixelRatio), 24);
    mNoFormulaIcon->setMinimumSize(S(64), S(64));
    mNoFormulaIcon->setMaximumSize(S(256), S(256));
    mNoFormulaIcon->setPixmap(
        VelmoIcon::Icon(QChar(0xE70D), QColor(255, 85, 85, 255), icon).pixmap(icon, icon, QIcon::Normal, QIcon::Off));
    mNoFormulaText->setStyleSheet(
        QStringLiteral("font-size: %1px; color: %2;")
            .arg(text)
            .arg(JuxStyleTheme::instance()->getColor(QStringLiteral("foreground/muted")).name()));
}

void JuxFormulaRecDialog::updateFormulaCountBadgeShape()
{
    if (!mCountBadge) {
        return;
    }
    mCountBadge->setFixedSize(S(20), S(20));
    mCountBadge->setBackgroundColor(JuxStyleTheme::instance()->getColor(QStringLiteral("accent/accent")));
    mCountBadge->setTextColor(JuxStyleTheme::instance()->getColor(QStringLiteral("ColorMainFg")));
}

void JuxFormulaRecDialog::updateContentSplitterMinimums()
{
    if (!mSplitter) {
        return;
    }
    mListPane->setFixedWidth(mListPane->isVisibleTo(this) ? qMax(paneS(220, Qt::Horizontal), listHeaderWidth()) : 0);
    mMidWidget->setMinimumWidth(paneS(300, Qt::Horizontal));
    mMidWidget->setMaximumWidth(kUnbounded);
    mEditor->setMinimumSize(paneS(200, Qt::Horizontal), 0);
    updateLatexPaneMinimums();
    const int src = originalShown() ? paneS(200, Qt::Horizontal) : 0;
    mSrcImagePane->setMinimumWidth(src);
    mSrcImagePane->setMaximumWidth(kUnbounded);
    mList->setMinimumWidth(0);
    mViewOriginal->setMinimumWidth(sourceViewMinimumWidth());
}

void JuxFormulaRecDialog::updateLatexPaneMinimums()
{
    // In a low window (a small screen at a high ratio) the two panes at their planned share left
    // the field one line: the opening delimiter alone. There the field's font and margins give
    // way, and the typeset view gives it the room for a formula with its delimiters' lines.
    const bool low = paneScale().height() < 1.0;
    if (mEditor->property("low").toBool() != low) {
        mEditor->setProperty("low", low);
        mEditor->style()->unpolish(mEditor);
        mEditor->style()->polish(mEditor);
    }
    QMargins margins(S(16), paneS(16, Qt::Vertical), S(16), paneS(8, Qt::Vertical));
    if (QLayout* layout = mLatexEditorFrame->layout()) {
        layout->setContentsMargins(margins);
    }
    // The first formula's lines as laid out at the field's width (a long one wraps).
    const int lines = qMin(3, wrapLatex(QString(), mLatexFormat).count(QLatin1Char('\n')) + 1);
    qreal text = 0;
    QTextBlock block = mEditor->document()->begin();
    for (int i = 0; i < lines && block.isValid(); ++i, block = block.next()) {
        text += mEditor->document()->documentLayout()->blockBoundingRect(block).height();
    }
    text = qMax(text, qreal(lines * mEditor->fontMetrics().lineSpacing()));
    const int field = qCeil(text) + 2 * qCeil(mEditor->document()->documentMargin()) + 2 * mEditor->frameWidth() +
                      margins.top() + margins.bottom() + 2 * S(1);
    const int pane = paneS(kPaneMinimumHeight, Qt::Vertical);
    // The typeset view keeps half its share at least.
    const int latex = qBound(pane, field, 2 * pane - pane / 2);
    mLatexFrame->setMinimumHeight(latex);
    mDisplay->setMinimumHeight(qMax(pane / 2, 2 * pane - latex));
}

void JuxFormulaRecDialog::resetContentSplitterSizes()
{
    updateContentSplitterMinimums();
    if (!mSplitter) {
        return;
    }
    if (mMainWidget->isVisibleTo(this)) {
        setMinimumSize(minimumDialogSize(originalShown()));
    }
    const bool listShown = mListPane->isVisibleTo(this);
    const int src = originalShown() ? paneS(200, Qt::Horizontal) : 0;
    const int list = listShown ? paneS(220, Qt::Horizontal) : 0;
    const int gap = listShown ? S(10) : 0;
    const int margin = S(10);
    const int D = defaultDialogSize(originalShown()).width();
    const int mid = qMax(paneS(300, Qt::Horizontal), qMax(mSplitter->width(), qMax(D - 2 * margin - gap - list, 0)) - src);
    const bool blocked = mSplitter->blockSignals(true);
    mSplitter->setSizes({mid, src});
    mSplitter->blockSignals(blocked);
}

void JuxFormulaRecDialog::applyOriginalImageVisibility(bool show, bool adjustWindow)
{
    if (!mSrcImagePane) {
        return;
    }
    mSrcImagePane->setVisible(show);
    const QSize wide = defaultDialogSize(true);
    if (show && adjustWindow && width() < wide.width()) {
        resize(wide.width(), qMax(height(), wide.height()));
    }
    setMinimumSize(minimumDialogSize(show));
    resetContentSplitterSizes();
}

void JuxFormulaRecDialog::setLoadingIndicator(bool on)
{
    if (on) {
        mMainWidget->hide();
        mNoFormulaWidget->hide();
        mLoadingImageView->setImage(mSourceImage);
        QTimer::singleShot(0, this, [this] { mLoadingImageView->fitInView(true); });
        mLoadingWidget->show();
        if (mLoadingAnimation->state() != QAbstractAnimation::Running) {
            mLoadingAnimation->start();
        }
        setFixedSize(loadingSize());
        return;
    }
    mLoadingWidget->hide();
    if (mLoadingAnimation->state() == QAbstractAnimation::Running) {
        mLoadingAnimation->stop();
    }
    setMinimumSize(minimumDialogSize(originalShown()));
    setMaximumSize(kUnbounded, kUnbounded);
    if (size() == loadingSize()) {
        resize(defaultDialogSize(originalShown()));
    }
    mMainWidget->show();
    // Once laid out, the panes take their share of a small screen.
    QTimer::singleShot(0, this, [this] { updateContentSplitterMinimums(); });
}

void JuxFormulaRecDialog::showNoFormulaPage()
{
    mMainWidget->hide();
    mLoadingWidget->hide();
    setFixedSize(loadingSize());
    mNoFormulaWidget->show();
}

void JuxFormulaRecDialog::hideNoFormulaPage()
{
    mNoFormulaWidget->hide();
    mLoadingWidget->hide();
    mMainWidget->show();
}

bool JuxFormulaRecDialog::event(QEvent* event)
{
    const bool handled = JuxDialog::event(event);
    // The results page asked anew (a button's title, a re-polish, another language) and the
    // request has climbed to the window, so every layout on the way holds the new need: the
    // smallest size follows. Asked earlier, at the page itself, the window's layout still
    // answered from before the change and the buttons were cut.
    if (event->type() == QEvent::LayoutRequest && mMainWidget && mMainWidget->isVisibleTo(this)) {
        const QSize minimum = minimumDialogSize(originalShown());
        if (minimum != minimumSize() && maximumSize().width() >= minimum.width()) {
            setMinimumSize(minimum);
        }
    }
    return handled;
}

void JuxFormulaRecDialog::resizeEvent(QResizeEvent* event)
{
    JuxDialog::resizeEvent(event);
    if (mMainWidget && mMainWidget->isVisible()) {
        updateContentSplitterMinimums();
    }
    if (mLoadingWidget && mLoadingWidget->isVisible()) {
        QTimer::singleShot(0, this, [this] { mLoadingImageView->fitInView(true); });
    }
}
