// The readers of the settings files, fed any bytes as a file copied from another machine or an
// older version: the preferences, the standard settings and the standard overlay file. The first
// byte chooses the reader.

#include "FuzzCommon.h"
#include "common/SettingsFixtures.h"
#include "core/App.h"
#include "data/PreferencesFile.h"
#include "data/SettingsLines.h"
#include "data/StandardOverlayFile.h"
#include "data/StandardSettingsFile.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    mvfuzz::start(argc, argv);
    QDir().mkpath(data::preferencesFolderPath());
    if (!mvfuzz::seedsFolder().isEmpty()) {
        // Both files as the program writes them, with the overlay file, and the files of the
        // previous format.
        slotAt(0).DrivesOverlay[1] = QStringLiteral("~/Overlay/C");
        (void)data::writePreferences();
        (void)data::writeStandardSettings();
        (void)data::writeStandardOverlay();
        mvfuzz::putSeed(QStringLiteral("prefs"), 0, mvfuzz::fileBytes(data::prefs80Path()));
        mvfuzz::putSeed(QStringLiteral("standard"), 2, mvfuzz::fileBytes(data::dosbPrefs80Path()));
        mvfuzz::putSeed(QStringLiteral("overlay"), 4,
                        mvfuzz::fileBytes(data::standardOverlayPath()));
        for (int revision : {1, 2})
            mvfuzz::putSeed(QStringLiteral("prefs7-%1").arg(revision), 7,
                            mvtest::prefs70Lines(revision).join(u'\n').toUtf8() + '\n');
        mvfuzz::putSeed(QStringLiteral("standard7"), 8,
                        mvtest::previousFormatLines(QStringLiteral("5")).join(u'\n').toUtf8()
                            + '\n');
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    QString path = mvfuzz::home() + QStringLiteral("/settings.txt");
    // The files of the previous format are read from their own places.
    if (data[0] % 9 == 7)
        path = data::prefs70Path();
    else if (data[0] % 9 == 8)
        path = data::dosbPrefs70Path();
    mvfuzz::putFile(path, data + 1, size - 1);
    switch (data[0] % 9) {
    case 0:
        (void)data::readPreferencesFrom(path);
        break;
    case 1:
        (void)data::checkPreferencesFile(path);
        break;
    case 2:
        (void)data::readStandardSettingsFrom(path);
        break;
    case 3:
        (void)data::checkStandardSettingsFile(path);
        break;
    case 4:
        (void)data::readStandardOverlay(path);
        break;
    case 5:
        (void)data::standardOverlayReadsWhole(path);
        break;
    case 6:
        (void)data::revisionOnDisk(path);
        break;
    case 7:
        (void)data::readPreviousPreferences();
        break;
    default:
        (void)data::readPreviousStandardSettings();
        break;
    }
    resetAppForTesting();
    data::sizeGameSlots();
    return 0;
}
