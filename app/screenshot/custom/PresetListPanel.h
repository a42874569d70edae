#pragma once

#include "screenshot/custom/PresetShotRect.h"
#include "widget2/BaseWidget.h"

#include <QList>

class PresetListModel;
class QHBoxLayout;
class QLabel;
class QListView;
class QVBoxLayout;

namespace JuxWidget2 {
class Divider;
class IconButton;
class PushButton;
class ScrollBar;
} // namespace JuxWidget2

// The preset manager's left column: the presets (reordered by drag and drop) with their own
// scroll bar, and a footer with the count, "Restore default presets" and "+ New".
class PresetListPanel : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    explicit PresetListPanel(QWidget* parent = nullptr);
    ~PresetListPanel() override;

    // A new list; the selected preset stays selected where it went.
    void setPresets(const QList<PresetShotRect>& presets);
    void setCurrentRow(int row);
    int currentRow() const;
    void setRestoreDefaultsEnabled(bool enabled);

    QListView* view() const { return mView; }
    PresetListModel* model() const { return mModel; }
    JuxWidget2::ScrollBar* scrollBar() const { return mScrollBar; }
    JuxWidget2::IconButton* restoreButton() const { return mRestoreButton; }
    JuxWidget2::PushButton* newButton() const { return mNewButton; }
    QLabel* countLabel() const { return mCountLabel; }

    QSize sizeHint() const override;

signals:
    void sigCurrentIndexChanged(int index);
    void sigNewRequested();
    void sigRestoreDefaultsRequested();
    void sigPresetsReordered(QList<PresetShotRect> presets);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    void selectRow(int row);
    void syncScrollBar();
    void placeFooterDivider();
    void applyMetrics();
    void applyColours();
    void retranslate();
    void updateCount();

    QListView* mView = nullptr;
    PresetListModel* mModel = nullptr;
    QWidget* mContainer = nullptr;
    JuxWidget2::ScrollBar* mScrollBar = nullptr;
    JuxWidget2::Divider* mDivider = nullptr;
    QWidget* mFooter = nullptr;
    QLabel* mTitleLabel = nullptr;
    QLabel* mCountLabel = nullptr;
    JuxWidget2::IconButton* mRestoreButton = nullptr;
    JuxWidget2::PushButton* mNewButton = nullptr;
    QVBoxLayout* mLayout = nullptr;
    QVBoxLayout* mContainerLayout = nullptr;
    QHBoxLayout* mFooterLayout = nullptr;
    bool syncing = false;
};
