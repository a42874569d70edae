#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>

class JuxNetworkReply;
class QLabel;
class QMimeData;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// Downloads the image a copied web page fragment points at, and pins it. Shows progress, then
// either closes and hands the image to the pin manager, or shows why it failed.
class DownloadImageWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 15000;
    static constexpr qint64 kMaxBodyBytes = qint64(50) * 1024 * 1024;

    explicit DownloadImageWindow(const QString& address, QWidget* parent = nullptr);
    ~DownloadImageWindow() override;

    QString imageAddress() const { return mAddress; }
    void startDownload();
    void showError(const QString& message);
    void moveToCursorScreenCenter();

    // Test access: the page shown (0 progress, 1 failure) and the failure text.
    int currentPage() const;
    QString errorText() const;
    bool isRequestRunning() const { return !mReply.isNull(); }
    static void setTimeoutForTest(int ms);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void onFinished(const QByteArray& body);
    void onError(const QString& message);
    void onTimeout();
    void dropRequest();
    void pinImage(const QByteArray& bytes);

    QString mAddress;
    QStackedWidget* mPages = nullptr;
    QLabel* mProgressLabel = nullptr;
    QProgressBar* mProgress = nullptr;
    QPushButton* mCancel = nullptr;
    QLabel* mErrorLabel = nullptr;
    QPushButton* mClose = nullptr;
    QLabel* mCopyLink = nullptr;
    QPointer<JuxNetworkReply> mReply;
    QTimer* mTimeout = nullptr;
};

// Opens a download window when the data's HTML is one image element; true when it did (the
// window then owns the task).
bool TryDownloadImageToPinFromMimeData(const QMimeData* mime);
