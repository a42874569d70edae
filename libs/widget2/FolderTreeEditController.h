#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QObject>
#include <QString>

namespace JuxWidget2 {
class JuxFolderTree;
class SingleRowInput;
} // namespace JuxWidget2

namespace JuxWidget2::Internal {

// The inline name editor of a folder tree: an embedded SingleRowInput placed over the edited
// row's name. Return (outside an input-method composition) and a focus loss accept, Escape
// cancels. An accepted rename that changes the name reports sigFolderRenamed; an accepted new
// folder keeps the typed name (or "New folder") and reports sigFolderAdded; a cancelled new
// folder is removed again without a signal.
class JUXWIDGET2_EXPORT FolderTreeEditController : public QObject
{
    Q_OBJECT
public:
    FolderTreeEditController(JuxFolderTree* tree, SingleRowInput* editor);

    bool isEditing() const;
    void start(const QString& id, bool isNew);
    // Nothing when no edit is open or when called again from within itself.
    void finish(bool accept);
    // The folder (or an ancestor) went away: the edit ends with nothing committed.
    void drop();
    void updateGeometry();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFocusChanged(bool focused);

    JuxFolderTree* mTree;
    SingleRowInput* mEditor;
    bool mNewFolder = false;
    bool mFinishing = false;
};

} // namespace JuxWidget2::Internal
