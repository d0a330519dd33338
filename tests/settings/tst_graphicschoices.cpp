// The rules of the graphics output dialogs without a window: which scaler list each emulator is
// offered and how a stored name is shown, the size list trimmed to the display, the output lists
// by build (what is offered is what the configuration file takes), renderers and shaders, and the
// Glide page sets. For DOSBox 0.74 everything the dialogs can produce (the scalers as the scaler
// dialog lists them) is held against the dialect.

#include <QTest>

#include "common/ScalerDialogRows.h"
#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/Dialect.h"
#include "emulator/ConfFixtures.h"
#include "platform/HostVideo.h"
#include "settings/display/GlideChoices.h"
#include "settings/display/RenderChoices.h"
#include "settings/display/ResolutionChoices.h"
#include "settings/display/ScalerChoices.h"

using namespace settings;
using conftest::facts;

namespace {

// An absent list becomes "-", so the four pages of an emulator can be compared as one list of
// strings with the gaps still in their places.
QString listName(const std::optional<ScalerList> &list)
{
    return list ? scalerListName(*list) : QStringLiteral("-");
}

// True only if the dialect accepts the value and also leaves it as it was. fitConfValue works on a
// copy because it may rewrite its argument; a value that is accepted only after being changed to
// something else counts as not taken, since the file would then differ from what the dialog
// showed.
bool taken(const EmulatorFacts &f, const char *section, const char *key, const QString &value)
{
    QString fitted = value;
    return core::fitConfValue(f, QLatin1String(section), QLatin1String(key), fitted)
        && fitted == value;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name has a partner ending in _data
// runs once for each row of that partner's table. A failing QCOMPARE or QVERIFY leaves only the
// current function, so later rows and slots still run, while the checks below it in the same
// function do not.
class TestGraphicsChoices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Which list each page shows, by emulator.
    void scalerLists_data()
    {
        // The column names and types here must match the QFETCH lines of the test function
        // exactly. A mismatch compiles and shows up only when the test runs.
        QTest::addColumn<EmulatorFacts>("emulator");
        QTest::addColumn<QStringList>("lists"); // pages 0 to 3
        // At version 65 the two middle pages have lists of their own; the row for 70 already has
        // the same ones as 0.74.
        QTest::newRow("0.65") << facts("DOSBox", 65, "65", "", "2006")
                              << QStringList {"-", "Listbox165", "Listbox265", "-"};
        QTest::newRow("0.70") << facts("DOSBox", 70, "70", "", "2007")
                              << QStringList {"-", "Listbox1", "Listbox2", "-"};
        QTest::newRow("0.74") << conftest::dosbox074()
                              << QStringList {"-", "Listbox1", "Listbox2", "-"};
        // The version number is the same as in the 0.74 row, so the tag alone has to bring in the
        // other four lists.
        QTest::newRow("DBox-X tag")
            << facts("DOSBox", 74, "74", "DBox-X", "2020")
            << QStringList {"Listbox0Dbx", "Listbox1Dbx", "Listbox2Dbx", "Listbox3Dbx"};
        QTest::newRow("DbxApp") << facts("DbxApp", 84, "84", "", "2023")
                                << QStringList {"Listbox0Dbx", "Listbox1Dbx", "Listbox2Dbx",
                                                "Listbox3Dbx"};
        // Version and name act page by page: 65 takes away page 0 and puts the old lists on pages
        // 1 and 2, yet page 3 still comes from the name.
        QTest::newRow("DbxApp at 65: the version wins")
            << facts("DbxApp", 65, "65", "", "2023")
            << QStringList {"-", "Listbox165", "Listbox265", "Listbox3Dbx"};
        QTest::newRow("Staging") << conftest::staging080()
                                 << QStringList {"-", "Listbox1", "Listbox2", "-"};
    }
    void scalerLists()
    {
        QFETCH(EmulatorFacts, emulator);
        QFETCH(QStringList, lists);
        QStringList got;
        // Pages are collected in order and compared in one go. Every row above names four lists,
        // so a change of kScalerPages makes all rows fail on the length until they are extended.
        for (int page = 0; page < kScalerPages; ++page)
            got << listName(offeredScalerList(emulator, page));
        QCOMPARE(got, lists);
    }

    // A stored name as the dialog shows it, and where.
    void shownScaler_data()
    {
        QTest::addColumn<EmulatorFacts>("emulator");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The page is optional in the code under test; the table holds it as a plain int, with -1
        // for no page.
        QTest::addColumn<int>("page"); // -1: none
        const EmulatorFacts x = facts("DbxApp", 84, "84", "", "2023");
        const EmulatorFacts old = facts("DOSBox", 65, "65", "", "2006");
        // An empty name is shown as "none" on page 0, although this emulator has no list for page
        // 0 in the table of scalerLists. The page follows from the name alone.
        QTest::newRow("empty") << conftest::dosbox074() << ""
                               << "none" << 0;
        // A hardware name where it is not offered falls back to normal2x. The next two rows hold
        // the opposite case, where the same kind of name stays.
        QTest::newRow("hardware2x under 0.74") << conftest::dosbox074() << "hardware2x"
                                               << "normal2x" << 1;
        QTest::newRow("hardware3x under DbxApp") << x << "hardware3x"
                                                 << "hardware3x" << 2;
        QTest::newRow("hardware_none under DbxApp") << x << "hardware_none"
                                                    << "hardware_none" << 0;
        QTest::newRow("normal5x under DbxApp") << x << "normal5x"
                                               << "normal5x" << 3;
        // The fallback does not look for the nearest size: normal4x becomes normal2x on page 1,
        // not normal3x on page 2.
        QTest::newRow("normal4x under 0.74") << conftest::dosbox074() << "normal4x"
                                             << "normal2x" << 1;
        QTest::newRow("supereagle") << conftest::dosbox074() << "supereagle"
                                    << "supereagle" << 1;
        QTest::newRow("2xsai") << conftest::dosbox074() << "2xsai"
                               << "2xsai" << 1;
        // The old version lacks this name, and a 3x name also ends at normal2x, so the user lands
        // on page 1 instead of page 2.
        QTest::newRow("scan3x at 65") << old << "scan3x"
                                      << "normal2x" << 1;
        // Upper case does not get a name past the version rule; it is recognised and replaced like
        // the lower-case form.
        QTest::newRow("HQ3X at 65") << old << "HQ3X"
                                    << "normal2x" << 1;
        // Together with the next row this pins the names that survive near the version limit:
        // advinterp3x is still shown at 69, and hq2x, which the old 2x list does not have, is
        // shown at 70.
        QTest::newRow("advinterp3x at 69") << facts("DOSBox", 69, "69", "", "2006") << "advinterp3x"
                                           << "advinterp3x" << 2;
        QTest::newRow("hq2x at 70 stays") << facts("DOSBox", 70, "70", "", "2007") << "hq2x"
                                          << "hq2x" << 1;
        // A name that no list knows is not replaced by normal2x. It is handed through unchanged
        // and belongs to no page, so a hand-written value stays visible.
        QTest::newRow("unknown") << conftest::dosbox074() << "smooth"
                                 << "smooth" << -1;
    }
    void shownScaler()
    {
        QFETCH(EmulatorFacts, emulator);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(int, page);
        // The settings:: prefix is needed: inside the class the slot of the same name hides the
        // free function, and the call would not compile without it.
        QCOMPARE(settings::shownScaler(stored, emulator), shown);
        // The page is looked up from the expected shown name, not from the stored one. For
        // normal4x under 0.74 that is the page of normal2x, 1.
        QCOMPARE(scalerPageOf(shown).value_or(-1), page);
    }

    void scalerRowsAndDefaults()
    {
        // The row numbers are fixed positions within each list, so adding or moving an entry in a
        // list changes them. -1 means the list lacks the name, and the lookup ignores case, as
        // HARDWARE3X shows.
        QCOMPARE(scalerRowIn(ScalerList::Plain2x, "tv2x"), 8);
        QCOMPARE(scalerRowIn(ScalerList::DosboxX2x, "hardware2x"), 9);
        QCOMPARE(scalerRowIn(ScalerList::Old2x, "hq2x"), -1);
        QCOMPARE(scalerRowIn(ScalerList::Larger, "hardware5x"), 3);
        QCOMPARE(scalerRowIn(ScalerList::DosboxX3x, "HARDWARE3X"), 6);
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE((QStringList {pageDefaultScaler(0), pageDefaultScaler(1), pageDefaultScaler(2),
                               pageDefaultScaler(3)}),
                 (QStringList {"none", "normal2x", "normal3x", "normal4x"}));
        // Forcing is refused at 65 and 70 and offered at 74; the versions between 70 and 74 are
        // not pinned here.
        QVERIFY(!forceScalerOffered(facts("DOSBox", 65, "65", "", "2006")));
        QVERIFY(!forceScalerOffered(facts("DOSBox", 70, "70", "", "2007")));
        QVERIFY(forceScalerOffered(conftest::dosbox074()));
        // The configuration file keeps the hardware names exactly where the dialog offers them.
        for (const EmulatorFacts &f : {conftest::dosbox074(), conftest::dosboxX2022(),
                                       facts("DOSBox", 74, "74", "DBox-X", "2020")}) {
            GameSlot g;
            g.Scalertype = QStringLiteral("hardware3x");
            // Both sides are booleans, so the check works in both directions: it fails if the file
            // drops a name the dialog offers, and also if the file keeps a name the dialog does
            // not offer.
            const bool kept
                = core::settingsForConfigFile(g, f, GameSlot {}).Scalertype == "hardware3x";
            QCOMPARE(kept, mvtest::scalersTheDialogOffers(f).contains("hardware3x"));
        }
    }

    // Everything the dialogs can produce for 0.74 is what DOSBox 0.74 takes.
    void dosbox074Accepts()
    {
        const EmulatorFacts f = conftest::dosbox074();
        // Each scaler is tried alone and with " forced" appended, since both spellings can reach
        // the file. The scaler name is the failure message, as the loop would otherwise not tell
        // which one was refused.
        for (const QString &scaler : mvtest::scalersTheDialogOffers(f)) {
            QVERIFY2(taken(f, "render", "scaler", scaler), qPrintable(scaler));
            QVERIFY2(taken(f, "render", "scaler", scaler + " forced"), qPrintable(scaler));
        }
        QStringList offered;
        // The stored output is passed as empty so that only the standing rows are counted; a
        // stored value can add a row of its own, as the sdl2 surface case in outputs_data shows.
        for (const ListRow &row : outputRows(f, QString()))
            offered << row.value;
        // Equal length plus every word being found shows that the dialog and the platform list
        // hold the same words, whatever their order. The comparison with the dialect further down
        // does depend on the order.
        QCOMPARE(offered.size(), platform::sdl1VideoOutputs().size());
        for (const QString &word : platform::sdl1VideoOutputs())
            QVERIFY(offered.contains(word));
        QCOMPARE(core::confKey(f, "sdl", "output").words, platform::sdl1VideoOutputs());
        // Besides the fixed list this covers values that come from elsewhere: "original", "0x0"
        // and a display size such as 1440x900. The settings:: prefix again gets past the slot of
        // the same name.
        for (const QString &size :
             settings::screenSizes() + QStringList {"original", "0x0", "1440x900"}) {
            QVERIFY2(taken(f, "sdl", "fullresolution", size), qPrintable(size));
            QVERIFY2(taken(f, "sdl", "windowresolution", size), qPrintable(size));
        }
    }

    void screenSizes_data()
    {
        QTest::addColumn<QSize>("display");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        // A height above the display's does not by itself remove a size: 1280x960 stays on a
        // display only 800 high. The 1366 and 1440 wide displays end at the same entry, with the
        // same count of 11.
        QTest::newRow("1280x800") << QSize(1280, 800) << 11 << "1280x960";
        QTest::newRow("1366x768") << QSize(1366, 768) << 11 << "1280x960";
        QTest::newRow("1440x900") << QSize(1440, 900) << 11 << "1280x960";
        QTest::newRow("1680x1050") << QSize(1680, 1050) << 13 << "1680x1050";
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 14 << "1920x1080";
        // A display larger than the last entry gets 16 sizes and ends at 1920x1200; its own size
        // is not added to the list.
        QTest::newRow("2560x1440") << QSize(2560, 1440) << 16 << "1920x1200";
        // With a count of 2, the first and last checks fix the whole list: 320x200 and 640x480.
        QTest::newRow("640x480") << QSize(640, 480) << 2 << "640x480";
    }
    void screenSizes()
    {
        QFETCH(QSize, display);
        QFETCH(int, count);
        QFETCH(QString, last);
        const QStringList sizes = screenSizesFor(display);
        // The count is compared before last() and first() are called. Every expected count is at
        // least 2, so an empty result stops here and those two calls, which must not be made on an
        // empty list, are not reached.
        QCOMPARE(sizes.size(), count);
        QCOMPARE(sizes.last(), last);
        QCOMPARE(sizes.first(), QStringLiteral("320x200"));
    }

    void resolutionValues()
    {
        // Anything that is not in the size list is shown as 640x480: a keyword, an empty value, or
        // a real size such as 1366x768. A listed size matches regardless of case and keeps its
        // stored spelling, so the capital X survives.
        QCOMPARE(shownSize("original"), QStringLiteral("640x480"));
        QCOMPARE(shownSize(""), QStringLiteral("640x480"));
        QCOMPARE(shownSize("1024X768"), QStringLiteral("1024X768"));
        QCOMPARE(shownSize("1366x768"), QStringLiteral("640x480"));
        // A kind outside the range, above or below, is shown as 0. The qint64 casts are there
        // because QCOMPARE wants the same type on both sides.
        QCOMPARE(shownKind(7), qint64(0));
        QCOMPARE(shownKind(-1), qint64(0));
        QCOMPARE(shownKind(2), qint64(2));
        QCOMPARE(displayPopupRows(QSize(2880, 1800)), (QStringList {"2880x1800", "0x0"}));
        // The two resets share this start value. Both set the pair of kinds from 1, 2 to 0, 0, but
        // the flag decides which one size returns to 640x480: true the first, false the second.
        // The last number stays 1 in both.
        const ResolutionValues stored {{1, 2}, "800x600", "1024x768", 1};
        QCOMPARE(resetResolutions(stored, true),
                 (ResolutionValues {{0, 0}, "640x480", "1024x768", 1}));
        QCOMPARE(resetResolutions(stored, false),
                 (ResolutionValues {{0, 0}, "800x600", "640x480", 1}));
        // The third argument is the text to fall back on. Kinds 0 and 1 build their own line and
        // ignore "x"; kind 4 builds none, so "kept" comes back.
        QCOMPARE(fullCurrentLine(0, QSize(1440, 900), "x"),
                 QStringLiteral("Set Fullresolution=1440x900"));
        QCOMPARE(fullCurrentLine(1, QSize(1440, 900), "x"),
                 QStringLiteral("Set Fullresolution=0x0"));
        QCOMPARE(fullCurrentLine(4, QSize(1440, 900), "kept"), QStringLiteral("kept"));
        QVERIFY(
            windowCurrentLine(QSize(1440, 900)).startsWith("Set Windowresolution=1440x900 minus"));
    }

    // The output list by build, and what a stored output is shown and written as.
    void outputs_data()
    {
        QTest::addColumn<EmulatorFacts>("emulator");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("shown");
        // It differs from plain 0.74 in the tag and the year, not in the version number.
        const EmulatorFacts sdl2 = facts("DOSBox", 74, "74", "sdl2", "2020");
        const EmulatorFacts x = conftest::dosboxX2022();
        const QStringList plainRows = {"OpenGL", "OpenGLnb", "Surface"};
        const QStringList textures = {"OpenGL", "OpenGLnb", "Texture", "Texturenb"};
        // The rows stay the same for each stored value of this build, while a value it does not
        // list is shown as surface. OpenGL in the third row keeps its stored capitals.
        QTest::newRow("0.74 texture") << conftest::dosbox074() << "texture"
                                      << "Listbox1" << plainRows << "surface";
        QTest::newRow("0.74 overlay") << conftest::dosbox074() << "overlay"
                                      << "Listbox1" << plainRows << "surface";
        QTest::newRow("0.74 OpenGL") << conftest::dosbox074() << "OpenGL"
                                     << "Listbox1" << plainRows << "OpenGL";
        QTest::newRow("0.74 empty") << conftest::dosbox074() << ""
                                    << "Listbox1" << plainRows << "surface";
        QTest::newRow("sdl2 texture") << sdl2 << "texture"
                                      << "ListboxSdl2" << textures << "texture";
        // The fallback depends on the build: overlay turns into opengl here and into surface under
        // plain 0.74.
        QTest::newRow("sdl2 overlay") << sdl2 << "overlay"
                                      << "ListboxSdl2" << textures << "opengl";
        // This build does not list surface, yet a stored one is kept and gets an extra row at the
        // end. Staging, two rows down, treats the same stored value differently: no extra row, and
        // opengl is shown.
        QTest::newRow("sdl2 surface gets a row")
            << sdl2 << "surface"
            << "ListboxSdl2" << (textures + QStringList {"Surface"}) << "surface";
        QTest::newRow("Staging surface") << conftest::staging080() << "surface"
                                         << "LbStaging" << textures << "opengl";
        QTest::newRow("Staging texturenb") << conftest::staging080() << "texturenb"
                                           << "LbStaging" << textures << "texturenb";
        // DOSBox-X dropped the overlay output (it says so and runs OpenGL).
        QTest::newRow("DOSBox-X overlay")
            << x << "overlay"
            << "ListboxDbx"
            << QStringList {"OpenGL",  "OpenGLnb", "OpenGLhq", "OpenGLpp", "TrueTypeFont (ttf)",
                            "Surface", "Default"}
            << "opengl";
        QTest::newRow("DOSBox-X texturenb")
            << x << "texturenb"
            << "ListboxDbx"
            << QStringList {"OpenGL",  "OpenGLnb", "OpenGLhq", "OpenGLpp", "TrueTypeFont (ttf)",
                            "Surface", "Default"}
            << "opengl";
    }
    void outputs()
    {
        QFETCH(EmulatorFacts, emulator);
        QFETCH(QString, stored);
        QFETCH(QString, list);
        QFETCH(QStringList, rows);
        QFETCH(QString, shown);
        QCOMPARE(outputListName(outputListFor(emulator)), list);
        QStringList texts;
        // The stored value goes into the row list as well, because it can lengthen the list.
        for (const ListRow &row : outputRows(emulator, stored))
            texts << row.text;
        QCOMPARE(texts, rows);
        QCOMPARE(shownOutput(emulator, stored), shown);
        // The page shows what the configuration file gets.
        GameSlot g;
        // The raw stored value is run through the adaptation used for the configuration, and the
        // result must equal what the dialog showed. A change to the fallback in shownOutput
        // therefore needs the same change in adaptedDisplaySettings, and the other way round.
        g.SdlOutput = stored;
        QCOMPARE(core::adaptedDisplaySettings(g, emulator).SdlOutput, shown);
    }

    void renderRules()
    {
        // A match ignores case and returns the spelling of the row, so "Opengl" becomes "opengl".
        // A name missing from the given rows becomes "auto": opengles2 is in the Staging rows but
        // not in the sdl2 ones.
        QCOMPARE(shownRenderer(sdl2RendererRows(), "Opengl"), QStringLiteral("opengl"));
        QCOMPARE(shownRenderer(sdl2RendererRows(), "opengles2"), QStringLiteral("auto"));
        QCOMPARE(shownRenderer(stagingRendererRows(), "opengles2"), QStringLiteral("opengles2"));
        QCOMPARE(shownRenderer(sdl2RendererRows(), ""), QStringLiteral("auto"));
        // Only the texture outputs tested here as such enable the renderer choice; the similar
        // name texturepp must not, so a test on the beginning of the word would be too wide.
        QVERIFY(rendererEnabled("Texturenb"));
        QVERIFY(!rendererEnabled("texturepp"));
        QVERIFY(!rendererEnabled("OpenGL"));
        QVERIFY(vsyncOffered(facts("DOSBox", 74, "74", "sdl2", "2020")));
        QVERIFY(!vsyncOffered(conftest::staging080()));
        QCOMPARE(rendererPage(conftest::staging080()), 1);
        QCOMPARE(rendererPage(facts("DOSBox", 74, "74", "sdl2", "2020")), 0);
        QVERIFY(!renderersShown(conftest::dosboxX2022()));
        // The Metal renderer and the note warning of it only where the system has Metal.
        QCOMPARE(rendererNoteShown(conftest::dosboxX2022()), platform::kMetalRenderer);
        QVERIFY(!rendererNoteShown(conftest::dosbox074()));
        // The expected value follows the platform constant, so the same check holds on systems
        // with and without Metal.
        QCOMPARE(shownRenderer(sdl2RendererRows(), "metal"),
                 platform::kMetalRenderer ? QStringLiteral("metal") : QStringLiteral("auto"));

        // One start value for three resets, each with another page number. Page 0 changes the
        // first three fields, page 1 the output and the fourth field, page 2 the output alone. The
        // output goes to opengl for the first two builds and to surface for 0.74, and "sharp"
        // survives all three.
        const RenderValues stored {"texture", true, "metal", "opengles2", "sharp"};
        QCOMPARE(resetRenderValues(stored, facts("DOSBox", 74, "74", "sdl2", "2020"), 0),
                 (RenderValues {"opengl", false, "opengl", "opengles2", "sharp"}));
        QCOMPARE(resetRenderValues(stored, conftest::staging080(), 1),
                 (RenderValues {"opengl", true, "metal", "opengl", "sharp"}));
        QCOMPARE(resetRenderValues(stored, conftest::dosbox074(), 2),
                 (RenderValues {"surface", true, "metal", "opengles2", "sharp"}));
    }

    void shaders_data()
    {
        QTest::addColumn<EmulatorFacts>("emulator");
        QTest::addColumn<bool>("step");
        QTest::addColumn<bool>("crt");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // This row and the next differ only in the year and the stored name: the shader step is
        // not offered for 2019 and is offered for 2020.
        QTest::newRow("SVN 2019") << facts("DOSBox", 75, "75", "SVN", "2019") << false << false
                                  << ""
                                  << "none";
        QTest::newRow("SVN 2020") << facts("DOSBox", 75, "75", "SVN", "2020") << true << false
                                  << "sharp"
                                  << "sharp";
        // Not offering the step does not by itself blank the name: tv3x is still shown here, while
        // the DbxExec row turns a stored crt-auto into "none".
        QTest::newRow("0.74") << conftest::dosbox074() << false << false << "tv3x"
                              << "tv3x";
        QTest::newRow("sdl2") << facts("DOSBox", 74, "74", "sdl2", "2020") << false << false << ""
                              << "none";
        // DOSBox-X's file gets no shader: the step is not offered.
        QTest::newRow("DbxExec") << facts("DbxExec", 84, "84", "", "2023") << false << false
                                 << "crt-auto"
                                 << "none";
        QTest::newRow("Staging 2023") << conftest::staging080() << true << false << ""
                                      << "none";
        QTest::newRow("Staging 2024")
            << facts("Staging", 81, "81", "Staging", "2024") << true << true << ""
            << "crt-auto";
        // With the CRT list, a name from the older kind of list is not kept: "sharp" gives
        // crt-auto, the same as an empty value.
        QTest::newRow("Staging 2024 sharp")
            << facts("Staging", 81, "81", "Staging", "2024") << true << true << "sharp"
            << "crt-auto";
        // The CRT list offers turning the shader off as well.
        QTest::newRow("Staging 2024 none")
            << facts("Staging", 81, "81", "Staging", "2024") << true << true << "none"
            << "none";
        // The match ignores case and the list's own lower-case spelling is shown.
        QTest::newRow("Staging 2024 machine")
            << facts("Staging", 81, "81", "Staging", "2024") << true << true << "CRT-AUTO-MACHINE"
            << "crt-auto-machine";
    }
    void shaders()
    {
        QFETCH(EmulatorFacts, emulator);
        QFETCH(bool, step);
        QFETCH(bool, crt);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(shaderStepOffered(emulator), step);
        QCOMPARE(stagingShaderList(emulator), crt);
        QCOMPARE(shownShader(emulator, stored), shown);
    }

    void glide_data()
    {
        QTest::addColumn<EmulatorFacts>("emulator");
        QTest::addColumn<bool>("usersGames");
        // The page set as a number: 0, 1 and 2 are the three sets, -1 is no Glide pages at all.
        // The numbers must follow the values of GlidePages, since the test casts the enum to int.
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // This set has no read_noaux and shows it as read. The Love set below keeps the same
        // stored value as it is.
        QTest::newRow("Glide build read_noaux")
            << conftest::dosboxGlide() << true << 0 << "read_noaux"
            << "read";
        QTest::newRow("Glide build empty") << conftest::dosboxGlide() << true << 0 << ""
                                           << "none";
        // The same build as above, but without the user's own games there are no pages, and the
        // stored mode is returned untouched.
        QTest::newRow("Glide build, included games")
            << conftest::dosboxGlide() << false << -1 << "full"
            << "full";
        QTest::newRow("Love read_noaux")
            << facts("DbLv", 74, "74", "", "2015") << true << 1 << "read_noaux"
            << "read_noaux";
        QTest::newRow("Love unknown") << facts("DbLv", 74, "74", "", "2015") << true << 1 << "half"
                                      << "none";
        QTest::newRow("DbxApp") << facts("DbxApp", 84, "84", "", "2023") << true << 2 << "full"
                                << "full";
        QTest::newRow("0.74") << conftest::dosbox074() << true << -1 << "full"
                              << "full";
    }
    void glide()
    {
        QFETCH(EmulatorFacts, emulator);
        QFETCH(bool, usersGames);
        QFETCH(int, pages);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // The set found here is passed on to shownLfbMode, so a wrong set can also make the mode
        // check wrong; the set is compared first to show the cause.
        const GlidePages set = glidePagesFor(emulator, usersGames);
        QCOMPARE(int(set), pages);
        QCOMPARE(shownLfbMode(set, stored), shown);
    }

    void glideValues()
    {
        QCOMPARE(shownVoodooCard(""), QStringLiteral("false"));
        QCOMPARE(shownVoodooCard("OpenGL"), QStringLiteral("opengl"));
        // A port is one to four hexadecimal digits in either case, with nothing around them. 12345
        // fails on its length, 60g on its last letter, and 0x60 has four characters but fails on
        // the x.
        for (const char *good : {"6", "600", "FFFF", "a1b"})
            QVERIFY2(validGlidePort(good), good);
        for (const char *bad : {"", "12345", "60g", " 600", "0x60"})
            QVERIFY2(!validGlidePort(bad), bad);
        // Each page set resets only its own fields of this value. The Glide build sets the first
        // to true, the mode to full and the port from 700 to 600; Love sets full_noaux and the
        // third field to true; DosboxX turns only "auto" into "false". With None the value must
        // come back equal.
        const GlideValues stored {false, "read", false, "700", "auto"};
        QCOMPARE(resetGlideValues(stored, GlidePages::GlideBuild),
                 (GlideValues {true, "full", false, "600", "auto"}));
        QCOMPARE(resetGlideValues(stored, GlidePages::Love),
                 (GlideValues {false, "full_noaux", true, "700", "auto"}));
        QCOMPARE(resetGlideValues(stored, GlidePages::DosboxX),
                 (GlideValues {false, "read", false, "700", "false"}));
        QCOMPARE(resetGlideValues(stored, GlidePages::None), stored);
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header; without it the meta-object that lists the test slots would be missing at link time.
MV_TEST_MAIN(TestGraphicsChoices)
#include "tst_graphicschoices.moc"
