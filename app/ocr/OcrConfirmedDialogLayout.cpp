// The result dialog's geometry: where the image goes beside the text, how the splitter divides
// its space, and how big the window is for its content, never larger than its screen.
#include "ocr/OcrConfirmedDialog.h"

#include "widget/ButtonRowFitter.h"
#include "widget/JuxImageView.h"
#include "widget/LayoutHelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QCursor>
#include <QDebug>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace OcrDialogGeometry {
int round(double v)
{
    return int(std::lround(v));
}

QSize availableSize()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry().size() : QSize(1920, 1080);
}
} // namespace OcrDialogGeometry

double OcrConfirmedDialog::layoutRatio() const
{
    return qMax(0.01, currentPixelRatio());
}

int OcrConfirmedDialog::imagePlacement() const
{
    if (mParams.image.isNull()) {
        return JuxWidget::AdaptiveImagePlacementBeside;
    }
    return JuxWidget::ResolveAdaptiveImagePlacement(mParams.image.size(), 1.0 / 3.0);
}

bool OcrConfirmedDialog::isImageShown() const
{
    return !mParams.image.isNull() && mShowOriginal && mShowOriginal->isChecked();
}

int OcrConfirmedDialog::splitterHandleWidth(bool shown) const
{
    return shown ? OcrDialogGeometry::round(17 * layoutRatio()) : 0;
}

void OcrConfirmedDialog::applyImagePlacement()
{
    if (!mSplitter || !mTextFrame || !mImageFrame) {
        return;
    }
    const auto placement = JuxWidget::AdaptiveImagePlacement(imagePlacement());
    mSplitter->setOrientation(JuxWidget::SplitterOrientationForImagePlacement(placement));
    if (placement == JuxWidget::AdaptiveImagePlacementStacked && mSplitter->indexOf(mImageFrame) != 0) {
        mSplitter->insertWidget(0, mImageFrame);
    } else if (placement == JuxWidget::AdaptiveImagePlacementBeside && mSplitter->indexOf(mTextFrame) != 0) {
        mSplitter->insertWidget(0, mTextFrame);
    }
}

int OcrConfirmedDialog::widestTextLine() const
{
    if (!mTextEdit) {
        return 0;
    }
    const QFontMetricsF metrics(mTextEdit->font());
    double widest = 0;
    for (const QString& line : mTextEdit->toPlainText().split(QLatin1Char('\n'))) {
        widest = qMax(widest, metrics.horizontalAdvance(line.trimmed()));
    }
    return int(std::ceil(widest));
}

int OcrConfirmedDialog::imageToolbarHeight() const
{
    return mImageToolbar ? mImageToolbar->sizeHint().height() : 0;
}

int OcrConfirmedDialog::textPanelHorizontalExtra() const
{
    if (!mTextEdit) {
        return 0;
    }
    const QMargins m = mTextEdit->contentsMargins();
    return JuxWidget::HorizontalLayoutMargins(mTextFrame) + m.left() + m.right() +
           2 * mTextEdit->frameWidth() +
           OcrDialogGeometry::round(2 * mTextEdit->document()->documentMargin()) +
           mTextEdit->verticalScrollBar()->sizeHint().width();
}

int OcrConfirmedDialog::textPanelHeightForWidth(int width) const
{
    const double r = layoutRatio();
    const int minH = OcrDialogGeometry::round(120 * r);
    const int bottom = qMax(16, OcrDialogGeometry::round(16 * r));
    int extra = JuxWidget::VerticalLayoutMargins(mTextFrame);
    if (!mTextEdit) {
        return minH + bottom + extra;
    }
    const QMargins m = mTextEdit->contentsMargins();
    extra += m.top() + m.bottom() + 2 * mTextEdit->frameWidth();
    QTextDocument document;
    document.setDefaultFont(mTextEdit->font());
    document.setDefaultTextOption(mTextEdit->document()->defaultTextOption());
    document.setDocumentMargin(mTextEdit->document()->documentMargin());
    document.setPlainText(mTextEdit->toPlainText());
    document.setTextWidth(qMax(1, width));
    const int docH = int(std::ceil(document.documentLayout()->documentSize().height()));
    return qMax(minH, docH) + bottom + extra;
}

QList<int> OcrConfirmedDialog::splitterSizes(bool shown) const
{
    const bool stacked = imagePlacement() == JuxWidget::AdaptiveImagePlacementStacked;
    if (!shown || !mSplitter) {
        return stacked ? QList<int>{0, 1} : QList<int>{1, 0};
    }
    const double r = layoutRatio();
    const int gap = qMax(1, OcrDialogGeometry::round(10 * r));
    const int imgHM = JuxWidget::HorizontalLayoutMargins(mImageFrame);
    const int imgVM = JuxWidget::VerticalLayoutMargins(mImageFrame);
    const QSizeF img = JuxWidget::LogicalImageSize(mParams.image);
    const double imgW1 = qMax(1.0, img.width());
    const double imgH1 = qMax(1.0, img.height());
    const int hExtra = textPanelHorizontalExtra();
    const int handle = OcrDialogGeometry::round(17 * r);
    if (stacked) {
        const int avail = mSplitter->height() - handle;
        if (avail < 1) {
            return {1, 1};
        }
        const int innerW = mSplitter->width() - 2 * gap - imgHM;
        const int textH = textPanelHeightForWidth(qMax(1, mSplitter->width() - hExtra));
        const double scale = qMin(1.0, qMax(1, innerW) / imgW1);
        const int dispH = OcrDialogGeometry::round(scale * imgH1);
        if (dispH + 2 * gap + textH + imageToolbarHeight() + imgVM > avail) {
            const int t = qMin(textH, avail / 2);
            return {qMax(1, avail - t), qMax(1, t)};
        }
        return {avail - textH, textH};
    }
    // The column is never narrower than its tools (the copy button, the zoom value) need.
    const int frameMin = imageColumnMinimum();
    const int colW = qMax(frameMin, OcrDialogGeometry::round(imgW1) + imgHM + 2 * gap);
    const int tw = qMax(OcrDialogGeometry::round(200 * r), qMin(colW, widestTextLine() + hExtra));
    const int textH = textPanelHeightForWidth(qMax(1, tw - hExtra));
    const QScrollBar* bar = mTextEdit->verticalScrollBar();
    const bool barCounts = bar->isVisible() || (mSplitter->height() > 0 && mSplitter->height() < textH);
    const int want = qMin(colW, tw + (barCounts ? bar->sizeHint().width() : 0));
    const int avail = mSplitter->width() - handle;
    if (avail < 1) {
        return {want, colW};
    }
    const int minText = textColumnMinimum();
    const int minImg = frameMin;
    if (want + colW <= avail) {
        return {want, colW};
    }
    if (avail <= minText + minImg) {
        const int t = qMax(1, qMin(minText, avail / 2));
        return {t, qMax(1, avail - t)};
    }
    const double share = qMin(0.5, double(want) / (colW + want));
    const int t = qMax(minText, qMin(OcrDialogGeometry::round(avail * share), avail - minImg));
    return {t, avail - t};
}

void OcrConfirmedDialog::restoreSplitterSizes()
{
    if (!mSplitter) {
        return;
    }
    const bool blocked = mSplitter->blockSignals(true);
    const bool shown = isImageShown();
    mSplitter->setSizes(splitterSizes(shown));
    if (shown) {
        mInitialFitPending = false;
    }
    mInitialSizingPending = false;
    mSplitter->blockSignals(blocked);
}

void OcrConfirmedDialog::updateImageVisibility()
{
    const bool shown = isImageShown();
    mShowOriginal->setVisible(!mParams.image.isNull());
    mImageFrame->setVisible(shown);
    if (!mSplitter) {
        return;
    }
    applyImagePlacement();
    mSplitter->setHandleWidth(splitterHandleWidth(shown));
    if (!shown || !mInitialSizingPending) {
        const bool blocked = mSplitter->blockSignals(true);
        mSplitter->setSizes(splitterSizes(shown));
        mSplitter->blockSignals(blocked);
    }
}

void OcrConfirmedDialog::updateMinimumSize(double ratio, QScreen* screen)
{
    const bool stacked = imagePlacement() == JuxWidget::AdaptiveImagePlacementStacked;
    const QSize base = stacked ? QSize(560, 440) : QSize(520, 360);
    QSize size(OcrDialogGeometry::round(base.width() * ratio),
               OcrDialogGeometry::round(base.height() * ratio));
    // Never narrower than its rows need whole (the choice to copy directly beside the language).
    size.setWidth(qMax(size.width(), neededWidth()));
    if (!screen) {
        screen = QGuiApplication::screenAt(frameGeometry().center());
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    mMinimumSize = JuxWidget::LimitSizeToScreen(size, screen, 0);
    setMinimumSize(mMinimumSize);
}

int OcrConfirmedDialog::textColumnMinimum() const
{
    return qMax(mTextFrame->minimumWidth(), OcrDialogGeometry::round(200 * layoutRatio()));
}

int OcrConfirmedDialog::imageColumnMinimum() const
{
    // Its tools' hints as the fonts and sheets of the ratio give them now, not as cached before.
    for (const QWidget* w :
         {static_cast<const QWidget*>(mImageToolbar), static_cast<const QWidget*>(mImageFrame)}) {
        if (w && w->layout()) {
            w->layout()->invalidate();
        }
    }
    return std::max({mImageFrame->minimumWidth(), mImageFrame->minimumSizeHint().width(),
                     OcrDialogGeometry::round(270 * layoutRatio())});
}

int OcrConfirmedDialog::neededWidth() const
{
    if (!mActionRowFitter || !mBottomRow || !mBottomRow->layout()) {
        return 0;
    }
    // The margins around a widget of the window up to its edge, the shadow's among them.
    const auto chrome = [this](const QWidget* from) {
        int sum = 0;
        for (const QWidget* w = from; w && w != this; w = w->parentWidget()) {
            const QWidget* parent = w->parentWidget();
            if (parent && parent->layout()) {
                const QMargins m = parent->layout()->contentsMargins();
                sum += m.left() + m.right();
            }
        }
        return sum;
    };
    // Its hint as the fonts and sheets of the ratio give it now, not as cached before.
    mBottomRow->layout()->invalidate();
    int need =
        chrome(mResultPage) + qMax(mActionRowFitter->fullWidth(), mBottomRow->layout()->sizeHint().width());
    // Both columns whole side by side, or the wider of them stacked.
    if (mSplitter && isImageShown()) {
        const bool stacked = imagePlacement() == JuxWidget::AdaptiveImagePlacementStacked;
        const int columns = stacked ? qMax(textColumnMinimum(), imageColumnMinimum())
                                    : textColumnMinimum() + splitterHandleWidth(true) + imageColumnMinimum();
        need = qMax(need, chrome(mSplitter) + columns);
    }
    return need;
}

QSize OcrConfirmedDialog::contentDefaultWindowSize(double r) const
{
    r = qMax(0.01, r);
    const bool stacked = imagePlacement() == JuxWidget::AdaptiveImagePlacementStacked;
    const bool shown = isImageShown();
    const QSize avail = OcrDialogGeometry::availableSize();
    const int s = outerShadowMargin();
    const int maxW = avail.width() + 2 * s;
    const int maxH = avail.height() + 2 * s;
    const QSizeF img = JuxWidget::LogicalImageSize(mParams.image);
    const double imgW1 = qMax(1.0, img.width());
    const double imgH1 = qMax(1.0, img.height());
    const int gap = qMax(1, OcrDialogGeometry::round(10 * r));
    const int imgHM = JuxWidget::HorizontalLayoutMargins(mImageFrame);
    const int imgVM = JuxWidget::VerticalLayoutMargins(mImageFrame);
    const int chromeW = mSplitter && mSplitter->width() >= 1 ? qMax(0, width() - mSplitter->width())
                                                             : OcrDialogGeometry::round(86 * r);
    const int chromeH = mSplitter && mSplitter->height() >= 1 ? qMax(0, height() - mSplitter->height())
                                                              : OcrDialogGeometry::round(210 * r);
    const int maxLineW = widestTextLine();
    int lines = 0;
    for (const JuxOcr::TextBlock& block : mParams.ocrResult) {
        lines += block.lines().size();
    }
    const int hExtra = textPanelHorizontalExtra();
    const int r200 = OcrDialogGeometry::round(200 * r);
    const int r17 = OcrDialogGeometry::round(17 * r);
    const int minTextW = qMax(OcrDialogGeometry::round(48 * r), hExtra);
    // The image's column is never narrower than its tools need.
    const int frameMin = imageColumnMinimum();
    const int imgColW = qMax(frameMin, OcrDialogGeometry::round(imgW1) + imgHM + 2 * gap);
    const int cap = qMax(r200, avail.width() * 3 / 5);
    const int a = qMax(r200, qMin(cap, imgColW));
    const int t = qMax(r200, qMin(a, maxLineW + minTextW));
    const QFontMetricsF metrics(mTextEdit ? mTextEdit->font() : font());
    int v = qMax(OcrDialogGeometry::round(120 * r),
                 OcrDialogGeometry::round(32 * r + lines * metrics.lineSpacing()));
    if (stacked && mTextEdit) {
        v = qMax(v,
                 OcrDialogGeometry::round(mTextEdit->document()->documentLayout()->documentSize().height()) +
                     OcrDialogGeometry::round(24 * r));
    }
    if (!shown) {
        const int wMax = qMax(1, qMax(1, avail.width() * 3 / 4 + 2 * s) - chromeW);
        const int th = qMin(wMax, qMax(r200, qMin(wMax, maxLineW + minTextW)));
        const int hh = textPanelHeightForWidth(qMax(1, th - minTextW));
        qInfo().noquote() << "[OcrConfirmedDialog::contentDefaultWindowSize] image hidden textWidth=" << th
                          << "textHeight=" << hh << "available=" << avail << "maxW=" << maxW
                          << "maxH=" << maxH;
        return QSize(th + chromeW, chromeH + qMin(hh, qMax(1, maxH - chromeH)));
    }
    qInfo().noquote() << "[OcrConfirmedDialog::contentDefaultWindowSize] placement=" << stacked
                      << "image=" << img << "textWidth=" << t << "textHeight=" << v << "available=" << avail
                      << "maxW=" << maxW << "maxH=" << maxH;
    if (stacked) {
        const int hAvail = qMax(1, maxH - r17 - chromeH);
        const int innerW = qMax(1, qMax(1, maxW - chromeW) - 2 * gap - imgHM);
        double scale = qMin(1.0, innerW / imgW1);
        const int dispW = qMax(1, OcrDialogGeometry::round(scale * imgW1));
        const int dispH = OcrDialogGeometry::round(scale * imgH1);
        int colW = qMax(frameMin, 2 * gap + dispW + imgHM);
        const int textH = textPanelHeightForWidth(qMax(1, colW - hExtra));
        const int fixedH = imageToolbarHeight() + 2 * gap + imgVM;
        int total = qMax(1, dispH) + fixedH + textH;
        if (total > hAvail) {
            const int tt = qMin(textH, hAvail / 2);
            const int room = qMax(1, hAvail - tt - fixedH);
            scale = qMin(scale, room / imgH1);
            colW = qMax(frameMin, qMax(1, OcrDialogGeometry::round(scale * imgW1)) + 2 * gap + imgHM);
            total = hAvail;
        }
        return QSize(qMin(colW + chromeW, maxW), qMin(r17 + total + chromeH, maxH));
    }
    const int fixedH = imgVM + imageToolbarHeight() + 2 * gap;
    const int colW = qMax(frameMin, imgHM + 2 * gap + OcrDialogGeometry::round(img.width()));
    const int colH = OcrDialogGeometry::round(img.height()) + fixedH;
    int tw = t;
    if (colH < v && mTextEdit) {
        tw += mTextEdit->verticalScrollBar()->sizeHint().width();
    }
    const int textH = textPanelHeightForWidth(qMax(1, tw - hExtra));
    const int w = r17 + chromeW + colW + tw;
    const int h = qMax(textH, colH) + chromeH;
    if (w > maxW || h > maxH) {
        const int inner = qMax(1, maxW - r17 - chromeW);
        const double share = qMin(0.5, double(tw) / (colW + tw));
        const int textCol = qMax(r200, qMin(OcrDialogGeometry::round(inner * share),
                                            qMax(r200, inner - OcrDialogGeometry::round(270 * r))));
        const int imgCol = qMax(OcrDialogGeometry::round(270 * r), inner - textCol);
        const int imgInnerW = qMax(1, imgCol - imgHM - 2 * gap);
        const int imgH = OcrDialogGeometry::round(img.height() * imgInnerW / imgW1);
        return QSize(maxW, qMin(qMax(textH, fixedH + imgH) + chromeH, maxH));
    }
    return QSize(w, h);
}

void OcrConfirmedDialog::applyInitialGeometry()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const double r = layoutRatio();
    updateMinimumSize(r, screen);
    const QSize size =
        JuxWidget::LimitSizeToScreen(contentDefaultWindowSize(r), screen, 0).expandedTo(mMinimumSize);
    resize(size);
    if (screen) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void OcrConfirmedDialog::sizeToResult()
{
    if (!mInitialSizingPending) {
        return;
    }
    QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const int s = outerShadowMargin();
    QSize limit(1920 + 2 * s, 1080 + 2 * s);
    if (screen) {
        limit = screen->availableGeometry().size() + QSize(2 * s, 2 * s);
    }
    const QPoint centre = frameGeometry().center();
    resize(contentDefaultWindowSize(layoutRatio()).boundedTo(limit).expandedTo(mMinimumSize));
    move(JuxWidget::BoundTopLeftToScreen(centre - rect().center(), size(), screen, s));
}
