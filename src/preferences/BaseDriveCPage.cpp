/*
 * Edits two folder paths, drive C at index 0 and its overlay at index 1, in a working copy that
 * reaches the preferences only through apply. load fills that copy, Browse changes it through
 * chooseFolder, and an eject button empties one entry after a confirmation. Each of these ends in
 * showValues, which redraws the fields and eject buttons from m_folders, so the widgets are never
 * read back.
 */
#include "preferences/BaseDriveCPage.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "mounting/DriveTexts.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "preferences/PreferencesTexts.h"
#include "ui/FileChoosers.h"
#include "ui/Pictures.h"
#include "ui/WhyOffLine.h"

namespace preferences {

BaseDriveCPage::BaseDriveCPage(QWidget *parent)
    : PreferencesPage(parent)
{
    setObjectName(QStringLiteral("BaseDriveCPage"));
    auto *grid = new QGridLayout(this);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("PrefsDbCanvas"));
    ui::showIcon(m_icon, ui::standardIcon(style(), QStyle::SP_DirIcon), QSize(32, 32));
    for (int i = 0; i < 2; ++i) {
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("PrefsTextfield%1").arg(i));
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QStringLiteral("PrefsEditfield%1").arg(i));
        // Nothing can be typed here, so a new path has to pass the check in chooseFolder.
        m_fields[i]->setReadOnly(true);
        // Browse… fills it while the keyboard stays on the button: a reader hears the path there.
        ui::markAsHeardBeside(m_fields[i]);
        m_fields[i]->setMinimumWidth(260);
        m_ejects[i] = ejectButton(QStringLiteral("EjectCanvas%1").arg(i), this);
        m_browse[i] = new QPushButton(this);
        m_browse[i]->setObjectName(QStringLiteral("PrefsButton%1").arg(i));
        m_subtexts[i] = subtext(
            i == 0 ? QStringLiteral("PrefsSubtext3") : QStringLiteral("PrefsSubtext0"), this);
        // Each folder takes two grid rows: i = 1 puts its field in row 2 and its subtext in row 3.
        // Column 0 of row 1 stays free for the icon.
        const int row = i * 2;
        grid->addWidget(m_labels[i], row, 0, Qt::AlignRight);
        grid->addWidget(m_fields[i], row, 1);
        grid->addWidget(m_ejects[i], row, 2);
        grid->addWidget(m_browse[i], row, 3);
        grid->addWidget(m_subtexts[i], row + 1, 1, 1, 3);
        // `i` is captured by value, as the loop variable is gone by the time a click comes.
        connect(m_browse[i], &QPushButton::clicked, this, [this, i] {
            const QString chosen = ui::askForFolder(
                this, i == 0 ? SelectDrivecPromptText() : mounting::DriveSelOverlayText(),
                platform::documentsFolder());
            if (!chosen.isEmpty())
                chooseFolder(i, chosen);
        });
        connect(m_ejects[i], &QToolButton::clicked, this, [this, i] {
            if (!confirmEject(true))
                return;
            // Only the working copy is emptied; the stored preference keeps its folder until apply
            // runs.
            m_folders[i].clear();
            showValues();
        });
    }
    grid->addWidget(m_icon, 1, 0, Qt::AlignRight | Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    // Row 4 lies below both pairs and takes the spare height, which keeps them together at the
    // top.
    grid->setRowStretch(4, 1);
    retranslate();
}

void BaseDriveCPage::load(const PreferencesValues &values)
{
    m_folders[0] = values.Drivepathes;
    m_folders[1] = values.DrivesOverlay;
    showValues();
}

void BaseDriveCPage::apply(PreferencesValues &values) const
{
    values.Drivepathes = m_folders[0];
    values.DrivesOverlay = m_folders[1];
}

void BaseDriveCPage::retranslate()
{
    m_labels[0]->setText(core::FileSpecifyBaseDrvCtext());
    m_labels[1]->setText(DrvcOverlayText());
    m_subtexts[0]->setText(DrvcSubtext());
    m_subtexts[1]->setText(mounting::DrivePathtoOverlaySubtext());
    for (QPushButton *button : m_browse)
        button->setText(core::BrowseText());
}

// Returns false with the earlier folder untouched, whether the index or the folder is refused;
// only a refused folder brings up a warning.
bool BaseDriveCPage::chooseFolder(int which, const QString &path)
{
    if (which < 0 || which > 1)
        return false;
    const QString full = platform::fullHostPath(path);
    // The full path is what gets checked, before the home folder is shortened for storing.
    if (!isChoosableFolder(full)) {
        core::showWarning(PathToLongTitle(), PathToLongText());
        return false;
    }
    m_folders[which] = platform::shortenHome(full);
    showValues();
    return true;
}

void BaseDriveCPage::showValues()
{
    for (int i = 0; i < 2; ++i) {
        // Shortened here too, since load takes over the paths just as they were stored.
        m_fields[i]->setText(platform::shortenHome(m_folders[i]));
        m_ejects[i]->setEnabled(!m_folders[i].isEmpty());
    }
}

} // namespace preferences
