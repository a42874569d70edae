// The window the recording benchmark films: a full-screen page of text, a gradient and a moving
// block, drawn anew twice per recorded tick (every 16 ms) so that every tick sees a new picture;
// with --still it paints once and then holds still. With --count-file PATH it writes the number of
// pictures painted so far there twice a second, so that the benchmark knows how often the screen
// really changed (a loaded machine may not keep up).
#include <QApplication>
#include <QSaveFile>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class RepaintWindow : public QWidget
{
public:
    RepaintWindow(bool still, const QString& countFile) : mStill(still)
    {
        if (!countFile.isEmpty()) {
            connect(&mCountTimer, &QTimer::timeout, this, [this, countFile] {
                QSaveFile out(countFile);
                if (out.open(QIODevice::WriteOnly)) {
                    out.write(QByteArray::number(mPainted));
                    out.commit();
                }
            });
            mCountTimer.start(500);
        }
        setWindowFlag(Qt::FramelessWindowHint);
        if (!mStill) {
            connect(&mTimer, &QTimer::timeout, this, [this] {
                ++mFrame;
                update();
            });
            mTimer.start(16);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++mPainted;
        QPainter p(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, QColor::fromHsv((mFrame * 3) % 360, 90, 230));
        gradient.setColorAt(1, QColor::fromHsv((mFrame * 3 + 180) % 360, 90, 120));
        p.fillRect(rect(), gradient);
        p.setPen(Qt::black);
        const int lineHeight = fontMetrics().height();
        const int shift = mFrame % lineHeight;
        for (int y = -shift, line = mFrame / lineHeight; y < height(); y += lineHeight, ++line) {
            p.drawText(20, y + lineHeight,
                       QStringLiteral("%1  The quick brown fox jumps over the lazy dog; 0123456789 <>[]{} %2")
                           .arg(line, 6)
                           .arg(QString(line % 40, QLatin1Char('#'))));
        }
        const int x = (mFrame * 7) % qMax(1, width() - 200);
        p.fillRect(x, height() / 3, 200, 150, QColor(20, 60, 200));
    }

private:
    QTimer mTimer;
    QTimer mCountTimer;
    int mFrame = 0;
    qint64 mPainted = 0;
    bool mStill;
};

} // namespace

int main(int argc, char** argv)
{
    // Under Xvfb, Qt's GLX integration leaves this window black on screen.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int countAt = args.indexOf(QStringLiteral("--count-file"));
    RepaintWindow window(args.contains(QStringLiteral("--still")), countAt > 0 ? args.value(countAt + 1) : QString());
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    return app.exec();
}
