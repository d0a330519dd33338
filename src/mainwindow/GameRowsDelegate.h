#pragma once

// The games list's rows, each picture drawn for the screen the list stands on: the model's is
// made for the sharpest screen of the desktop, which a screen of fewer pixels would show brought
// down from a larger drawing, not the one for its pixels (an icon file's own smaller size).

#include "ui/CutOffToolTipDelegate.h"

namespace mainwindow {

class GamesListModel;

class GameRowsDelegate : public ui::CutOffToolTipDelegate
{
public:
    GameRowsDelegate(const GamesListModel *model, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    const GamesListModel *m_model;
};

} // namespace mainwindow
