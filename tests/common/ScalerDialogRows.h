#pragma once

// The scaler names a user can choose in the scaler dialog, read from the dialog itself: the tests
// that hold the offer against an emulator check what the program really shows.

#include <QListWidget>
#include <QStackedWidget>
#include <QStringList>
#include <QTest>

#include "settings/display/ScalerDialog.h"
#include "ui/MachineTile.h"

namespace mvtest {

// Each magnification picture that takes a click, then every row of the list its page shows; a
// page without a list stores its one name ("none" for the original size).
inline QStringList scalersTheDialogOffers(const EmulatorFacts &facts)
{
    settings::ScalerDialog dialog(QStringLiteral("Scalers"), facts, settings::ScalerChoice {});
    dialog.show();
    QStringList names;
    for (int picture = 1; picture <= 4; ++picture) {
        auto *tile
            = dialog.findChild<ui::MachineTile *>(QStringLiteral("ScalerCanvas%1").arg(picture));
        if (!tile || !tile->isEnabled())
            continue;
        QTest::mouseClick(tile, Qt::LeftButton);
        const QWidget *page
            = dialog.findChild<QStackedWidget *>(QStringLiteral("PagePanel1"))->currentWidget();
        const QListWidget *shown = nullptr;
        for (const QListWidget *list : page->findChildren<QListWidget *>()) {
            if (list->isVisible())
                shown = list;
        }
        if (!shown) {
            names << settings::pageDefaultScaler(dialog.shownPage());
            continue;
        }
        for (int row = 0; row < shown->count(); ++row)
            names << shown->item(row)->text();
    }
    dialog.reject();
    names.removeDuplicates();
    return names;
}

} // namespace mvtest
