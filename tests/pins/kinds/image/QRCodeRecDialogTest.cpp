// The code list of an image pin: codes made by qrencode (and checked with zbarimg) are listed,
// shown, copied and opened by the link rules.
#include "PinTestSupport.h"

#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/JuxQRCodeListWidget.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "pins/kinds/image/QRCodeRecDialog.h"
#include "style/PixelRatio.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace {

// Records the addresses the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher()
    {
        for (const char* scheme : {"http", "https", "ftp"}) {
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
        }
    }
    ~UrlCatcher() override
    {
        for (const char* scheme : {"http", "https", "ftp"}) {
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        }
    }
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

class PinCodes : public PinFixture
{
protected:
    // A code of `text` as qrencode draws it; empty when the program or the read-back fails.
    QImage qrencode(const QString& text)
    {
        const QString path = mDir.filePath(QStringLiteral("code%1.png").arg(++mCount));
        QProcess encode;
        encode.start(QStringLiteral("qrencode"), {QStringLiteral("-o"), path, QStringLiteral("-s"),
                                                  QStringLiteral("6"), QStringLiteral("-m"), QStringLiteral("4"), text});
        if (!encode.waitForFinished(20000) || encode.exitCode() != 0) {
            return {};
        }
        QProcess read;
        read.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), path});
        if (!read.waitForFinished(20000) || QString::fromUtf8(read.readAllStandardOutput()).trimmed() != text) {
            return {};
        }
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }
    static QImage sideBySide(const QImage& a, const QImage& b)
    {
        QImage both(a.width() + b.width() + 40, qMax(a.height(), b.height()), QImage::Format_RGB32);
        both.fill(Qt::white);
        QPainter painter(&both);
        painter.drawImage(0, 0, a);
        painter.drawImage(a.width() + 40, 0, b);
        return both;
    }
    PinWindowPixmap* pinImage(const QImage& image)
    {
        QMimeData mime;
        mime.setImageData(image);
        auto* pin = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
        waitFor([pin]() { return pin && !pin->isSourceWriting(); });
        return pin;
    }
    // Runs `inspect` on the modal code window the pin's command opens, then closes it.
    static bool inspectCodeWindow(PinWindowPixmap* pin, const std::function<void(QRCodeRecDialog*)>& inspect)
    {
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&]() {
            auto* dialog = qobject_cast<QRCodeRecDialog*>(QApplication::activeModalWidget());
            if (!dialog || seen) {
                return;
            }
            seen = true;
            inspect(dialog);
            dialog->reject();
        });
        poll.start(20);
        pin->qrcodeRecognition();
        return seen;
    }
    // The window's base size scales with the screen's text size (its dots per inch over 96),
    // and no button is squeezed below its text.
    static void expectSizedAt(QRCodeRecDialog* dialog, int widthBase)
    {
        const double ratio = getPixelRatio(dialog);
        EXPECT_EQ(dialog->size(), QSize(qRound(widthBase * ratio), qRound(320 * ratio))) << "ratio " << ratio;
        for (QPushButton* button : {dialog->copyButton(), dialog->openLinkButton()}) {
            if (button->isVisible()) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << qPrintable(button->text());
            }
        }
    }
    int mCount = 0;
};

TEST_F(PinCodes, OneCodeIsShownAndCopied)
{
    const QString text = QStringLiteral("https://example.org/velmo?pin=1");
    const QImage code = qrencode(text);
    ASSERT_FALSE(code.isNull()) << "qrencode made a code zbarimg reads";
    PinWindowPixmap* pin = pinImage(code);
    ASSERT_NE(pin, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    const bool seen = inspectCodeWindow(pin, [&](QRCodeRecDialog* dialog) {
        EXPECT_FALSE(dialog->isListShown()) << "no list for a single code";
        expectSizedAt(dialog, 420);
        EXPECT_EQ(dialog->content(), text);
        EXPECT_TRUE(dialog->openLinkButton()->isVisible());
        dialog->copyButton()->click();
    });
    ASSERT_TRUE(seen);
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    EXPECT_EQ(mToasts.toasts, QStringList{QStringLiteral("Copied to clipboard")});
}

TEST_F(PinCodes, TwoCodesAreListedWithTheRowOfAll)
{
    const QImage first = qrencode(QStringLiteral("first code"));
    const QImage second = qrencode(QStringLiteral("www.example.org"));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    PinWindowPixmap* pin = pinImage(sideBySide(first, second));
    ASSERT_NE(pin, nullptr);
    UrlCatcher urls;
    const bool seen = inspectCodeWindow(pin, [&](QRCodeRecDialog* dialog) {
        EXPECT_TRUE(dialog->isListShown());
        expectSizedAt(dialog, 540);
        JuxQRCodeListWidget* list = dialog->list();
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("All QR Codes (2)"));
        QStringList rows{list->item(1)->text(), list->item(2)->text()};
        rows.sort();
        EXPECT_EQ(rows, (QStringList{QStringLiteral("first code"), QStringLiteral("www.example.org")}));
        EXPECT_EQ(list->currentRow(), 1);

        dialog->onQRCodeItemSelected(-1);
        EXPECT_EQ(dialog->content(), QStringLiteral("[1] %1\n\n[2] %2").arg(list->item(1)->text(), list->item(2)->text()));
        EXPECT_FALSE(dialog->openLinkButton()->isVisible()) << "no link for all codes";
        EXPECT_TRUE(dialog->copyButton()->isEnabled());

        const int link = list->item(1)->text() == QStringLiteral("www.example.org") ? 0 : 1;
        dialog->onQRCodeItemSelected(link);
        EXPECT_TRUE(dialog->openLinkButton()->isVisible());
        dialog->openLinkButton()->click();
        dialog->onQRCodeItemSelected(1 - link);
        EXPECT_FALSE(dialog->openLinkButton()->isVisible());
        dialog->onQRCodeItemSelected(5);
        EXPECT_TRUE(dialog->content().isEmpty());
        EXPECT_FALSE(dialog->copyButton()->isEnabled());
    });
    ASSERT_TRUE(seen);
    EXPECT_EQ(urls.opened, QStringList{QStringLiteral("http://www.example.org")});
}

TEST_F(PinCodes, APinGoneWhileItsCodeWindowRunsTakesTheWindowAlong)
{
    QPointer<PinWindowPixmap> pin = pinImage(qrencode(QStringLiteral("gone with the pin")));
    ASSERT_FALSE(pin.isNull());
    QPointer<QRCodeRecDialog> window;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto* dialog = qobject_cast<QRCodeRecDialog*>(QApplication::activeModalWidget());
        if (dialog && !window) {
            window = dialog;
            // As a quit does while the window is open.
            delete pin.data();
        }
    });
    poll.start(20);
    pin->qrcodeRecognition();
    poll.stop();
    EXPECT_TRUE(pin.isNull());
    EXPECT_TRUE(window.isNull()) << "the window went with its pin, once";
}

TEST(QRCodeLinks, SchemesAndTheWwwRule)
{
    const struct
    {
        const char* text;
        bool link;
        const char* opens;
    } cases[] = {
        {"www.example.org", true, "http://www.example.org"},
        {"WWW.Example.org/x", true, "http://WWW.Example.org/x"},
        {"HTTPS://example.org/A", true, "HTTPS://example.org/A"},
        {"ftp://files.example.org/a.txt", true, "ftp://files.example.org/a.txt"},
        {"http://", false, nullptr},
        {"https://exa mple.org", false, nullptr},
        {"mailto:someone@example.org", false, nullptr},
        {"javascript:alert(1)", false, nullptr},
        {"file:///etc/passwd", false, nullptr},
        {"", false, nullptr},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(QRCodeRecDialog::isLink(text), c.link) << c.text;
        if (c.opens) {
            EXPECT_EQ(QRCodeRecDialog::linkAddress(text), QString::fromUtf8(c.opens)) << c.text;
        }
    }
}

} // namespace

#include "QRCodeRecDialogTest.moc"
