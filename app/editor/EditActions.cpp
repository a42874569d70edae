#include "editor/EditActions.h"

EditActions::EditActions(QObject* parent) : QObject(parent) {}

EditActions::~EditActions() = default;

bool EditActions::setColor(const QColor&)
{
    return false;
}
