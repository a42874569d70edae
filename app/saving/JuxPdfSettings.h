#pragma once

#include <QList>
#include <QPageLayout>
#include <QWidget>

class QButtonGroup;
class QPushButton;

// The PDF choices of the save window: page size, orientation, margins and single or multi-page
// output, each a row of exclusive buttons whose ids are the enum values.
class JuxPdfSettings : public QWidget
{
    Q_OBJECT
public:
    enum PageSize
    {
        A4Paper = 0,
        A3Paper = 1,
        OriginalSize = 2,
    };
    Q_ENUM(PageSize)
    enum Orientation
    {
        Landscape = 0,
        Portrait = 1,
    };
    Q_ENUM(Orientation)
    enum MarginPreset
    {
        MarginNone = 0,
        MarginNormal = 1,
        MarginNarrow = 2,
        MarginModerate = 3,
        MarginWide = 4,
    };
    Q_ENUM(MarginPreset)
    enum PageMode
    {
        SinglePage = 0,
        MultiPage = 1,
    };
    Q_ENUM(PageMode)

    explicit JuxPdfSettings(QWidget* parent = nullptr);

    int pageSize() const;
    int pageMode() const;
    int orientation() const;
    int marginPreset() const;
    void setPageMode(int id);
    // Whether the image can be cut into pages: the paging block shows only then.
    void setPagingAvailable(bool available);
    // The page for an image of that size and resolution (dots per inch).
    QPageLayout pageLayout(QSize imageSize, double dpiX, double dpiY) const;

    QPushButton* button(int group, int id) const;
    QWidget* block(int group) const;

    // The groups, in the order of the blocks.
    enum Group
    {
        PageSizeGroup = 0,
        OrientationGroup = 1,
        MarginGroup = 2,
        PageModeGroup = 3,
    };

signals:
    void pageSizeChanged(JuxPdfSettings::PageSize size);
    void orientationChanged(JuxPdfSettings::Orientation orientation);
    void marginPresetChanged(JuxPdfSettings::MarginPreset preset);
    void pageModeChanged(JuxPdfSettings::PageMode mode);

private:
    struct Choice
    {
        QWidget* block = nullptr;
        QWidget* toggle = nullptr;
        QButtonGroup* group = nullptr;
        QList<QPushButton*> buttons;
    };

    void buildChoice(int group, const QString& name, const QString& title, const QStringList& texts,
                     bool grid);
    void onPageSizeClicked(int id);
    void updateBlockVisibility(int pageSizeId);
    int checkedId(int group) const;
    void check(int group, int id);

    Choice mChoices[4];
    bool mPagingAvailable = false;
    double mRatio = 1.0;
};
