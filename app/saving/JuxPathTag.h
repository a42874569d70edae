#pragma once

#include <QWidget>

class JuxIconButton;
class QLabel;

// One saved folder of the save window: a folder glyph and a short name. A click (a press and a
// release without movement) chooses the folder.
class JuxPathTag : public QWidget
{
    Q_OBJECT
public:
    JuxPathTag(const QString& name, const QString& path, QWidget* parent = nullptr);
    QString name() const { return mName; }
    QString path() const { return mPath; }
    void setName(const QString& name);
    void setPath(const QString& path);
    void setCurrent(bool current);
    bool isCurrent() const;

signals:
    void sigPathChanged();
    void clicked(QString path);
    void closeClicked(JuxPathTag* tag);
    void hoverChanged(JuxPathTag* tag, bool hovered);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString mName;
    QString mPath;
    JuxIconButton* mIcon = nullptr;
    QLabel* mText = nullptr;
    bool mHovered = false;
    bool mPressed = false;
    bool mMoved = false;
    QPoint mPressPos;
    double mScale = 1.0;
};
