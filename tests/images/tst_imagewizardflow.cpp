// The image wizard's rules: the page flow and the buttons of each page, the emulator facts, the
// preset tables, what the program writes for each request and the emulator's IMGMAKE arguments.
#include <QtTest>

#include "common/TestMain.h"
#include "images/ImageWizardFlow.h"

using namespace images;

namespace {

// Builds the emulator description the tables below feed to wizardEmulator(). The variant and tag
// go through the program's own parsers, so a row spells them as text; without a third argument the
// creation date stays a null string.
EmulatorFacts facts(const QString &variant, const QString &tag, const QString &year = {})
{
    EmulatorFacts f;
    f.variant = core::parseVariant(variant);
    f.buildTag = core::parseBuildTag(tag);
    f.creationDate = year;
    return f;
}

// Applies "key=value" settings to a request.
ImageRequest requestFrom(const QString &settings)
{
    // Starts from the defaults, so a key a row leaves out keeps its default. The preset rows of
    // requests_data() rely on this: they give no type and still expect a hard disk type.
    ImageRequest r;
    // Settings are separated by spaces, so no folder or name in a row can contain one. An empty
    // text gives no pairs and so a default request. A key that matches no branch is passed over
    // silently: a misspelt key leaves the row testing a default.
    for (const QString &pair : settings.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = pair.section(u'=', 0, 0);
        // Everything after the first "=" is the value. A bare word such as "nofs" has an empty
        // value and counts by being there; "mb=" sets an empty size. The size stays text, so
        // "12ab" reaches the wizard's rules unchanged, whereas the number keys turn such a text
        // into 0.
        const QString value = pair.section(u'=', 1);
        if (key == QLatin1String("type"))
            r.TypeToCreate = value;
        else if (key == QLatin1String("fd"))
            r.fd_size = value.toLongLong();
        else if (key == QLatin1String("hd"))
            r.HdType = value.toLongLong();
        else if (key == QLatin1String("kind"))
            r.HdSizeType = value.toLongLong();
        else if (key == QLatin1String("other"))
            r.HdSizeAmountOther = value.toLongLong();
        else if (key == QLatin1String("dbx"))
            r.HdSizeAmountDbx = value.toLongLong();
        else if (key == QLatin1String("unit"))
            r.HdDbxSize = value;
        else if (key == QLatin1String("mb"))
            r.HdSizeCustomvalue = value;
        else if (key == QLatin1String("chs")) {
            // Needs all three numbers, as n[1] and n[2] are read without a check of the length:
            // "615,4,17" gives 615 cylinders, 4 heads and 17 sectors.
            const QStringList n = value.split(u',');
            r.HdSizeCyl = n[0].toLongLong();
            r.HdSizeHeads = n[1].toLongLong();
            r.HdSizeSectors = n[2].toLongLong();
        } else if (key == QLatin1String("nofs"))
            r.NoFS = true;
        else if (key == QLatin1String("bat"))
            r.AddBatfile = true;
        else if (key == QLatin1String("name"))
            r.NameOfTheFile = value;
        else if (key == QLatin1String("folder"))
            r.folder = value;
        else if (key == QLatin1String("help"))
            r.helpOnly = true;
    }
    return r;
}

} // namespace

// Each test slot runs once for every row of the table that the slot of the same name with "_data"
// fills. Rows describe a request as settings text, which requestFrom() turns into the structure
// the wizard's functions take.
class TestImageWizardFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void routes_data();
    void routes();
    void buttons_data();
    void buttons();
    void emulators_data();
    void emulators();
    void requests_data();
    void requests();
    void imgMakeLines_data();
    void imgMakeLines();
};

void TestImageWizardFlow::routes_data()
{
    QTest::addColumn<QString>("settings");
    // The pages in the order they are visited, from the first page to page 8. A row needs at least
    // two, since routes() also reads the last but one.
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("floppy") << "type=fd" << QList<int> {0, 1, 8};
    QTest::newRow("preset") << "type=hd hd=0" << QList<int> {0, 2, 3, 8};
    QTest::newRow("megabytes") << "type=hd hd=1 kind=0" << QList<int> {0, 2, 4, 5, 8};
    QTest::newRow("geometry") << "type=hd hd=1 kind=1" << QList<int> {0, 2, 4, 6, 7, 8};
    QTest::newRow("type in capitals") << "type=FD" << QList<int> {0, 1, 8};
}

void TestImageWizardFlow::routes()
{
    QFETCH(QString, settings);
    QFETCH(QList<int>, pages);
    // Not const: one request goes through the whole walk, and nextWizardPage() leaves PrefPage8 in
    // it for the check after the loop.
    ImageRequest r = requestFrom(settings);
    // Each page must lead to its neighbour in the list. For "geometry" that is 0 to 2, 2 to 4, 4
    // to 6, 6 to 7 and 7 to 8.
    for (int i = 0; i + 1 < pages.size(); ++i)
        QCOMPARE(nextWizardPage(pages[i], r), pages[i + 1]);
    // PrefPage8 holds the page from which page 8 was reached: 1 for a floppy, 3 for a preset, 5
    // for a size in megabytes, 7 for a geometry.
    QCOMPARE(r.PrefPage8, qint64(pages[pages.size() - 2]));
    // With the help box ticked the first page leads nowhere.
    r.helpOnly = true;
    // The answer is the page asked about, here 0. The request still carries the type and sizes of
    // the walk above, so the help box must win over them.
    QCOMPARE(nextWizardPage(0, r), 0);
}

void TestImageWizardFlow::buttons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("expected"); // "ok back forward" as 0/1
    QTest::newRow("0") << 0 << ""
                       << "001";
    QTest::newRow("0 help") << 0 << "help"
                            << "100";
    QTest::newRow("1") << 1 << ""
                       << "011";
    QTest::newRow("5 ten") << 5 << "mb=10"
                           << "011";
    QTest::newRow("5 three") << 5 << "mb=3"
                             << "011";
    // The largest size the table accepts; 99999 below is refused. The rows don't fix where between
    // the two the limit lies.
    QTest::newRow("5 2047") << 5 << "mb=2047"
                            << "011";
    QTest::newRow("5 zero") << 5 << "mb=0"
                            << "010";
    QTest::newRow("5 minus one") << 5 << "mb=-1"
                                 << "010";
    QTest::newRow("5 12ab") << 5 << "mb=12ab"
                            << "010";
    QTest::newRow("5 99999") << 5 << "mb=99999"
                             << "010";
    QTest::newRow("5 empty") << 5 << "mb="
                             << "010";
    // 5 x 16 x 63 is 5040 sectors and is refused; the next row, with 6 cylinders, has 6048 and
    // passes. The smallest accepted disk lies between them.
    QTest::newRow("6 too small") << 6 << "hd=1 kind=1 chs=5,16,63"
                                 << "010";
    QTest::newRow("6 six cylinders") << 6 << "hd=1 kind=1 chs=6,16,63"
                                     << "011";
    QTest::newRow("6 largest") << 6 << "hd=1 kind=1 chs=1023,255,63"
                               << "011";
    // The same geometry that page 6 lets through, 16,434,495 sectors, stops here as long as a file
    // system is wanted. With "nofs" in the next row it may go on, so the FAT limit belongs to page
    // 7 alone.
    QTest::newRow("7 largest with FAT") << 7 << "hd=1 kind=1 chs=1023,255,63"
                                        << "010";
    QTest::newRow("7 largest bare") << 7 << "hd=1 kind=1 chs=1023,255,63 nofs"
                                    << "011";
    QTest::newRow("7 615/4/17") << 7 << "hd=1 kind=1 chs=615,4,17"
                                << "011";
    // On the last page OK depends on the folder; the row sets no name. Forward stays off with or
    // without a folder.
    QTest::newRow("8 folder") << 8 << "folder=/tmp"
                              << "110";
    QTest::newRow("8 no folder") << 8 << ""
                                 << "010";
}

void TestImageWizardFlow::buttons()
{
    QFETCH(int, page);
    QFETCH(QString, settings);
    QFETCH(QString, expected);
    const WizardButtons b = wizardButtons(page, requestFrom(settings));
    // A bool becomes "0" or "1", so a single comparison covers the three buttons and a failure
    // shows all their states at once.
    QCOMPARE(QString::number(b.ok) + QString::number(b.back) + QString::number(b.forward),
             expected);
}

void TestImageWizardFlow::emulators_data()
{
    QTest::addColumn<EmulatorFacts>("facts");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dosboxX");
    QTest::addColumn<int>("heads");
    QTest::newRow("0.74-3") << facts("DOSBox", "SVN") << "" << false << 16;
    QTest::newRow("MB5") << facts("DOSBox", "MB5") << "MB5" << false << 16;
    QTest::newRow("Vadi") << facts("Vadi", "Vadi") << "Vadi" << false << 16;
    QTest::newRow("DOSBox-X tag") << facts("DbxExec", "DBox-X") << "DOSBox-X" << true << 255;
    // The name DOSBox-X without the dosboxX flag: the two must not be taken for each other, and
    // the head limit here stays 16 instead of 255.
    QTest::newRow("Dbx") << facts("Dbx", "") << "DOSBox-X" << false << 16;
    QTest::newRow("Staging") << facts("Staging", "Staging") << "" << false << 16;
}

void TestImageWizardFlow::emulators()
{
    QFETCH(EmulatorFacts, facts);
    QFETCH(QString, name);
    QFETCH(bool, dosboxX);
    QFETCH(int, heads);
    const WizardEmulator e = wizardEmulator(facts);
    QCOMPARE(e.name, name);
    // An empty name is the mark of an emulator without IMGMAKE, so every row checks this link as
    // well.
    QCOMPARE(e.hasImgMake(), !name.isEmpty());
    QCOMPARE(e.dosboxX, dosboxX);
    QCOMPARE(e.headsMaximum, heads);
}

void TestImageWizardFlow::requests_data()
{
    QTest::addColumn<EmulatorFacts>("facts");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("type"); // IMGMAKE's type text
    QTest::addColumn<QString>("label"); // the preset label, for presets
    // A fourth value is "none": no layout comes from the request, and the emulator's IMGMAKE isn't
    // asked for either.
    QTest::addColumn<QString>("written"); // "fd<kb>", "C/H/S", "" for the emulator's IMGMAKE
    const EmulatorFacts dosbox = facts("DOSBox", "SVN");
    // The gigabyte presets differ between this emulator and x2021: "dbx=0" is hd_2gig here and
    // hd_1gig there, "dbx=2" is hd_8gig here and hd_4gig there.
    const EmulatorFacts x2019 = facts("DbxApp", "DBox-X", "2019");
    const EmulatorFacts x2021 = facts("DbxExec", "DBox-X", "2021-05-01");
    QTest::newRow("fd 160") << dosbox << "type=fd fd=0"
                            << "fd_160"
                            << ""
                            << "fd160";
    QTest::newRow("fd 2880") << dosbox << "type=fd fd=9"
                             << "fd_2880"
                             << ""
                             << "fd2880";
    // One past the last floppy size, row 9. The type text is empty and nothing is made.
    QTest::newRow("fd row 10") << dosbox << "type=fd fd=10"
                               << ""
                               << ""
                               << "none";
    QTest::newRow("st225") << dosbox << "hd=0 other=0"
                           << "hd_st225"
                           << "MB (hd_st225)"
                           << "41/16/63";
    QTest::newRow("st251") << dosbox << "hd=0 other=1"
                           << "hd_st251"
                           << "MB (hd_st251)"
                           << "81/16/63";
    QTest::newRow("520") << dosbox << "hd=0 other=2"
                         << "hd_520"
                         << "MB (hd_520)"
                         << "1057/16/63";
    QTest::newRow("2gig") << dosbox << "hd=0 other=3"
                          << "hd_2gig"
                          << "GB (hd_2gig)"
                          << "4159/16/63";
    // At 16 heads and 63 sectors of 512 bytes a cylinder holds 516,096 bytes. 250 MB is
    // 262,144,000 bytes, or 507.9 cylinders, and the preset has 508.
    QTest::newRow("X 250") << x2019 << "hd=0 unit=MB dbx=2"
                           << "hd_250"
                           << "MB (hd_250)"
                           << "508/16/63";
    QTest::newRow("X 2019 GB 2") << x2019 << "hd=0 unit=GB dbx=0"
                                 << "hd_2gig"
                                 << "GB (hd_2gig)"
                                 << "4159/16/63";
    // Too large for the program's own writer, so the emulator has to make it. The 4 GB preset
    // below goes the same way, while the 2 GB one is still written here.
    QTest::newRow("X 2019 GB 8") << x2019 << "hd=0 unit=GB dbx=2"
                                 << "hd_8gig"
                                 << "GB (hd_8gig)"
                                 << "";
    QTest::newRow("X 2021 GB 1") << x2021 << "hd=0 unit=GB dbx=0"
                                 << "hd_1gig"
                                 << "GB (hd_1gig)"
                                 << "2081/16/63";
    QTest::newRow("X 2021 GB 4") << x2021 << "hd=0 unit=GB dbx=2"
                                 << "hd_4gig"
                                 << "GB (hd_4gig)"
                                 << "";
    // 10 MB is 10,485,760 bytes, or 20.3 cylinders of 516,096 bytes. A typed size keeps the 20
    // whole ones, so the image is slightly smaller than asked.
    QTest::newRow("size 10") << dosbox << "hd=1 kind=0 mb=10"
                             << "hd -size 10"
                             << ""
                             << "20/16/63";
    // The type text repeats the bad size as typed, but no layout results and the request isn't
    // handed to the emulator.
    QTest::newRow("size 12ab") << dosbox << "hd=1 kind=0 mb=12ab"
                               << "hd -size 12ab"
                               << ""
                               << "none";
    // A typed geometry is kept as it is and not converted to 16 heads and 63 sectors.
    QTest::newRow("chs") << dosbox << "hd=1 kind=1 chs=615,4,17"
                         << "hd -chs 615,4,17"
                         << ""
                         << "615/4/17";
}

void TestImageWizardFlow::requests()
{
    QFETCH(EmulatorFacts, facts);
    QFETCH(QString, settings);
    QFETCH(QString, type);
    QFETCH(QString, label);
    QFETCH(QString, written);
    const WizardEmulator e = wizardEmulator(facts);
    const ImageRequest r = requestFrom(settings);
    QCOMPARE(imgMakeType(r, e), type);
    // Only rows with a label may reach this, because chosenPreset() is dereferenced without a
    // check.
    if (!label.isEmpty())
        QCOMPARE(presetLabel(*chosenPreset(r, e), QStringLiteral("MB"), QStringLiteral("GB")),
                 label);
    const std::optional<BlankImageLayout> target = blankImageLayoutOf(r, e);
    // This separates the two cases without a layout: an empty text means the emulator does the
    // work, "none" that nobody does. For "none" the maker's name is still the program's own.
    QCOMPARE(needsEmulatorImgMake(r, e), written.isEmpty());
    QCOMPARE(imageMakerName(r, e), written.isEmpty() ? e.name : QStringLiteral("Morvalinth"));
    if (written.isEmpty() || written == QLatin1String("none")) {
        QVERIFY(!target);
    } else if (written.startsWith(QLatin1String("fd"))) {
        // QVERIFY leaves the function when it fails, so the lines after it can read the target.
        QVERIFY(target && target->kind == ImageKind::Floppy);
        QCOMPARE(QString::number(target->floppyKb), written.mid(2));
    } else {
        QVERIFY(target && target->kind == ImageKind::HardDisk);
        QCOMPARE(QStringLiteral("%1/%2/%3")
                     .arg(target->geometry.cylinders)
                     .arg(target->geometry.heads)
                     .arg(target->geometry.sectors),
                 written);
        // A geometry the program is to write must also pass its own check; an empty text means no
        // objection.
        QVERIFY(refusalOf(*target).isEmpty());
    }
}

// The emulator's IMGMAKE line: the image's path quoted, the type, then the switches. Never "-bat":
// the batch file is the program's own.
void TestImageWizardFlow::imgMakeLines_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("line");
    QTest::newRow("floppy") << "folder=/data/Images name=Test type=fd fd=8"
                            << "IMGMAKE \"/data/Images/Test.img\" -t fd_1440";
    QTest::newRow("geometry")
        << "folder=/data/Images name=Disk.img type=hd hd=1 kind=1 chs=1023,16,63 nofs bat"
        << "IMGMAKE \"/data/Images/Disk.img\" -t hd -chs 1023,16,63 -nofs";
    QTest::newRow("preset") << "folder=/home/player/Images name=Boot type=hd hd=0 other=2"
                            << "IMGMAKE \"/home/player/Images/Boot.img\" -t hd_520";
    QTest::newRow("size") << "folder=/data/Images name=Test type=hd hd=1 kind=0 mb=10"
                          << "IMGMAKE \"/data/Images/Test.img\" -t hd -size 10";
    // The ending is recognised in capitals too and keeps its spelling. Any other ending, as in the
    // next row, counts as part of the name and gets ".img" added.
    QTest::newRow(".IMG kept") << "folder=/home/a name=A.IMG type=fd fd=0"
                               << "IMGMAKE \"/home/a/A.IMG\" -t fd_160";
    QTest::newRow(".ima gets .img") << "folder=/home/a name=A.ima type=fd fd=0"
                                    << "IMGMAKE \"/home/a/A.ima.img\" -t fd_160";
    // The shell would read "%" as the start of a variable: the file would be "100.img".
    QTest::newRow("percent sign") << "folder=/home/a/100% name=Disk% type=fd fd=8"
                                  << "IMGMAKE \"/home/a/100%%/Disk%%.img\" -t fd_1440";
}

void TestImageWizardFlow::imgMakeLines()
{
    QFETCH(QString, settings);
    QFETCH(QString, line);
    // The whole line is one argument after "-c", with its spaces and quotes inside. A default
    // WizardEmulator is enough, since these rows use none of the DOSBox-X preset keys.
    QCOMPARE(imgMakeArguments(requestFrom(settings), WizardEmulator {}),
             (QStringList {QStringLiteral("-c"), line}));
}

MV_TEST_MAIN(TestImageWizardFlow)

#include "tst_imagewizardflow.moc"
