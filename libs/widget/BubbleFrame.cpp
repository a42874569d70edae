#include "widget/BubbleFrame.h"

#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/SpeechBubblePath.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

BubbleFrame::BubbleFrame(const QRect& target, QWidget* parent)
    : QWidget(parent), mContent(new QFrame(this)),
      mBackgroundColor(JuxStyleTheme::instance()->getColor(QStringLiteral("ColorBg0"))), mTarget(target),
      mPixelRatio(getPixelRatio(target.center()))
{
    mShadowMargin = static_cast<int>(16 * mPixelRatio);
    mTailSize = static_cast<int>(10 * mPixelRatio);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(600, 400);
    mContent->setGeometry(50, 50, 500, 300);
    auto* layout = new QVBoxLayout(mContent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Hello"), mContent));
    layout->addWidget(new QPushButton(tr("Click me"), mContent));
    afterLayout();
}

void BubbleFrame::afterLayout()
{
    const double r = mPixelRatio;
    const QPointF anchor(QRectF(mTarget).center().x(), QRectF(mTarget).center().y() - 6 * r);
    const int m = mShadowMargin;
    const int t = mTailSize;
    const QRect content(QPoint(m + t, m + t), mContent->sizeHint());
    mContent->setGeometry(content);
    const QRect body = content.adjusted(-m, -m, m, m);
    mPath = SpeechBubblePath(body, 6 * r, SpeechBubbleSide::Bottom, 0.5, 6 * r);
    QRect window = body.adjusted(-t, -t, t, t);
    window.moveBottom(static_cast<int>(anchor.y()));
    window.moveLeft(static_cast<int>(anchor.x() - window.width() / 2.0));
    setGeometry(window);
}

void BubbleFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QBrush(mBorderColor), mPixelRatio, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(mBackgroundColor);
    painter.drawPath(mPath);
}
