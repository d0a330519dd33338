// The desktop's part of the program: the shared-mime-info file is taken by update-mime-database,
// claims only endings of the program's own document types and DOS files, none generic and none of
// files that are mostly other programs' (".bat": Windows scripts of source trees), and the desktop
// entry passes desktop-file-validate and takes the program's own files, no type the desktop shares
// with other programs.

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/DocumentTypes.h"

namespace {

QString resource(const char *name)
{
    return QStringLiteral(MV_SOURCE_DIR "/resources/desktop/") + QLatin1String(name);
}

} // namespace

class TestDesktopFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mimeTypesAreTaken()
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (tool.isEmpty())
            QSKIP("update-mime-database is not installed (scripts/setup installs it)");
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("packages"))));
        QVERIFY(QFile::copy(resource("org.morvalinth.morvalinth.xml"),
                            dir.filePath(QStringLiteral("packages/morvalinth.xml"))));
        QProcess process;
        process.start(tool, {QStringLiteral("-V"), dir.path()});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray errors = process.readAllStandardError();
        QVERIFY2(!errors.contains("rror") && !errors.contains("arning"), errors.constData());

        const QStringList lines
            = mvtest::fileText(dir.filePath(QStringLiteral("globs"))).split(QLatin1Char('\n'));
        QStringList endings;
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1Char('#')) || line.isEmpty())
                continue;
            const QString glob = line.section(QLatin1Char(':'), 1);
            QVERIFY2(glob.startsWith(QLatin1String("*.")), qPrintable(line));
            endings << glob.mid(1).toLower();
        }
        QVERIFY(endings.contains(QStringLiteral(".mvgamesx64")));
        QVERIFY(endings.contains(QStringLiteral(".mvtoolbx64")));
        QVERIFY(endings.contains(QStringLiteral(".com")));
        QVERIFY(endings.contains(QStringLiteral(".ima")));
        QStringList known;
        for (const FileType &type : core::allFileTypes())
            known << type.Extensions;
        const QStringList generic {".bin", ".dat", ".tmp", ".000", ".conf", ".lng", ".map",
                                   ".txt", ".exe", ".iso", ".img", ".cue",  ".bat"};
        for (const QString &ending : endings) {
            QVERIFY2(known.contains(ending), qPrintable(ending));
            QVERIFY2(!generic.contains(ending), qPrintable(ending));
        }
    }

    void desktopEntryIsValid()
    {
        const QString entry = resource("org.morvalinth.morvalinth.desktop");
        const QString text = mvtest::fileText(entry);
        QVERIFY(text.contains(QLatin1String("\nExec=morvalinth %F\n")));
        QVERIFY(text.contains(QLatin1String("application/x-morvalinth-games-list;")));
        QVERIFY(text.contains(QLatin1String("application/x-morvalinth-dos-com;")));
        // Every Windows program and every Linux installer's CD image is of these types too.
        QVERIFY(!text.contains(QLatin1String("application/x-ms-dos-executable;")));
        QVERIFY(!text.contains(QLatin1String("application/x-cd-image;")));
        const QString tool
            = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (tool.isEmpty())
            QSKIP("desktop-file-validate is not installed (scripts/setup installs it)");
        QProcess process;
        process.start(tool, {entry});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput().constData());
        QVERIFY2(process.readAllStandardOutput().trimmed().isEmpty(),
                 "desktop-file-validate has remarks");
    }
};

int main(int argc, char *argv[])
{
    TestDesktopFiles test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_desktopfiles.moc"
